/*
 * Holds the fixed table that gives a notation its place element and time range, and searches it
 * from the top. A compile-time check ties each row's count to its head, so the search can cut the
 * notation to that count and compare the two directly.
 */
#include "domains/tortenelmi/period_table.h"

#include "stage/strings.h"

namespace tortenelmi {

namespace {

// The year 375 is written with four digits in the time range, while the log
// text shows it with three.
// clang-format off
constexpr PeriodRow kIdohatarTabla[] = {
    { 5, "940.1",      "(4)",   "0375/1492", "Kiirjuk az idohatarokat (375/1492)."},
    { 5, "940.2",      "(4)",   "1492/1914", "Kiirjuk az idohatarokat (1492/1914)."},
    { 8, "940.3/.4",   "(100)", "1914/1919", "Kiirjuk az idohatarokat (1914/1919)."},
    { 5, "940.3",      "(100)", "1914/1919", "Kiirjuk az idohatarokat (1914/1919)."},
    { 5, "940.4",      "(100)", "1914/1919", "Kiirjuk az idohatarokat (1914/1919)."},
    { 6, "940.51",     "(100)", "1919/1929", "Kiirjuk az idohatarokat (1919/1929)."},
    { 6, "940.52",     "(100)", "1930/1939", "Kiirjuk az idohatarokat (1930/1939)."},
    {10, "940.53/.54", "(100)", "1939/1945", "Kiirjuk az idohatarokat (1939/1945)."},
    { 6, "940.55",     "(100)", "1945/...",  "Kiirjuk az idohatarokat (1945/...)."},
    { 5, "940.5",      "(100)", "1919/1939", "Kiirjuk az idohatarokat (1919/1939)."},
};
// clang-format on

constexpr bool CountsMatchHeads() {
  for (const PeriodRow& row : kIdohatarTabla) {
    if (row.n != static_cast<long>(row.head.size())) return false;
  }
  return true;
}
// With a count below the head's length the cut would be too short ever to equal the head.
static_assert(CountsMatchHeads(), "each row compares exactly its head");

}  // namespace

std::span<const PeriodRow> IdohatarTabla() { return kIdohatarTabla; }

const PeriodRow* FindPeriod(std::string_view jelzet) {
  for (const PeriodRow& row : kIdohatarTabla) {
    // The order decides the result: 940.53/.54 meets its ten-character row first, while 940.53
    // alone fails that row and falls through to 940.5, giving 1919/1939.
    if (stage::First(jelzet, row.n) == row.head) return &row;
  }
  return nullptr;
}

}  // namespace tortenelmi
