// The main stage's analysis passes, main-table numbers, the exception list,
// characteristics and points of view.
