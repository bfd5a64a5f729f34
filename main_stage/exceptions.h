// The exception list: the beginnings of main-table numbers and
// characteristics that the main stage does not finish itself but hands on to
// the next stage. `Kivetelek` tests one text against it.
#pragma once

#include <span>
#include <string_view>

#include "stage/context.h"

namespace main_stage {

// One row of the list. Each key comes with a count: how many characters of
// the examined text V are compared with it (first(V, count)).
struct ExceptionRow {
  enum class Kind {
    kPrefix,   // first(V, count) = key
    kRange,    // first(V, count) >= key and first(V, upper_count) <= upper
    kAtLeast,  // first(V, count) >= key
  };
  Kind kind;
  std::string_view key;
  long count;
  std::string_view upper = {};
  long upper_count = 0;
};

// The rows in list order.
std::span<const ExceptionRow> ExceptionRows();

// Whether one row holds for `vizsgalt`, evaluated as the row says.
bool RowHolds(const ExceptionRow& row, std::string_view vizsgalt);

// Whether any row holds for `vizsgalt`. Answers from an index built once from
// the rows, in a handful of comparisons whatever the length of the list.
bool ExceptionListNames(std::string_view vizsgalt);

// `Kivetelek`: sets the location text; when the list names `vizsgalt`, logs
// the problem line and sets `problema` to 1, otherwise leaves it alone.
void Kivetelek(stage::StageContext& ctx, std::string_view vizsgalt, int& problema);

}  // namespace main_stage
