// `IdohatarTabla`: the periods of European history. A notation whose first n
// characters are a row's head gets that row's place element and time range.
#pragma once

#include <span>
#include <string_view>

namespace tortenelmi {

struct PeriodRow {
  long n;                       // how many leading characters are compared
  std::string_view head;        // what they must be
  std::string_view place;       // the place element
  std::string_view time_range;  // written between double quotes
  std::string_view log;
};

// The rows in the order they are tested; the first that holds wins, so a
// longer head stands before the shorter head it begins with.
std::span<const PeriodRow> IdohatarTabla();

// The first row whose head begins `jelzet`, or none.
const PeriodRow* FindPeriod(std::string_view jelzet);

}  // namespace tortenelmi
