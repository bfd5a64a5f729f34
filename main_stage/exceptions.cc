#include "main_stage/exceptions.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "stage/strings.h"

namespace main_stage {

bool RowHolds(const ExceptionRow& row, std::string_view vizsgalt) {
  std::string_view front = stage::First(vizsgalt, row.count);
  switch (row.kind) {
    case ExceptionRow::Kind::kPrefix:
      return front == row.key;
    case ExceptionRow::Kind::kRange:
      return front >= row.key && stage::First(vizsgalt, row.upper_count) <= row.upper;
    case ExceptionRow::Kind::kAtLeast:
      return front >= row.key;
  }
  return false;
}

namespace {

// Every row holds for exactly the texts of one interval of the byte-wise
// order (a proper prefix being smaller): [lower, upper), with no upper bound
// when `upper` is empty. Since every hit gives the same result, the list as a
// whole is the union of these intervals, merged into disjoint ones and
// searched by their lower bounds.
struct Interval {
  std::string lower;
  std::optional<std::string> upper;  // exclusive; none: unbounded
};

// The smallest text above every text that begins with `s`; none when there
// is no such text (`s` empty or all bytes 0xFF).
std::optional<std::string> AfterAllWithPrefix(std::string s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) == 0xFF) s.pop_back();
  if (s.empty()) return std::nullopt;
  s.back() = static_cast<char>(static_cast<unsigned char>(s.back()) + 1);
  return s;
}

// The smallest text above `s` itself.
std::string JustAbove(std::string_view s) { return std::string(s) + '\0'; }

// The texts V with first(V, n) >= key begin at the returned bound; none when
// there are none.
std::optional<std::string> LowerBound(std::string_view key, long n) {
  if (static_cast<unsigned long>(n) >= key.size()) return std::string(key);
  // first(V, n) is shorter than the key, so it must exceed the key's first n
  // characters without beginning with them.
  return AfterAllWithPrefix(std::string(key.substr(0, static_cast<size_t>(n))));
}

// The texts V with first(V, n) <= key end below the returned bound; none:
// unbounded.
std::optional<std::string> UpperBound(std::string_view key, long n) {
  if (static_cast<unsigned long>(n) > key.size()) return JustAbove(key);
  return AfterAllWithPrefix(std::string(key.substr(0, static_cast<size_t>(n))));
}

// The interval of one row; none when the row holds for no text.
std::optional<Interval> RowInterval(const ExceptionRow& row) {
  std::optional<std::string> lower;
  std::optional<std::string> upper;
  switch (row.kind) {
    case ExceptionRow::Kind::kPrefix: {
      if (static_cast<unsigned long>(row.count) < row.key.size()) return std::nullopt;
      lower = std::string(row.key);
      if (static_cast<unsigned long>(row.count) > row.key.size()) {
        upper = JustAbove(row.key);  // only the key itself
      } else {
        upper = AfterAllWithPrefix(std::string(row.key));
      }
      break;
    }
    case ExceptionRow::Kind::kRange:
      lower = LowerBound(row.key, row.count);
      upper = UpperBound(row.upper, row.upper_count);
      break;
    case ExceptionRow::Kind::kAtLeast:
      lower = LowerBound(row.key, row.count);
      break;
  }
  if (!lower) return std::nullopt;
  if (upper && *upper <= *lower) return std::nullopt;
  return Interval{std::move(*lower), std::move(upper)};
}

std::vector<Interval> BuildIndex() {
  std::vector<Interval> rows;
  for (const ExceptionRow& row : ExceptionRows()) {
    if (auto interval = RowInterval(row)) rows.push_back(std::move(*interval));
  }
  std::sort(rows.begin(), rows.end(),
            [](const Interval& a, const Interval& b) { return a.lower < b.lower; });
  std::vector<Interval> merged;
  for (Interval& next : rows) {
    if (!merged.empty()) {
      Interval& last = merged.back();
      if (!last.upper) continue;  // already unbounded: covers everything behind it
      if (next.lower <= *last.upper) {
        if (!next.upper || *next.upper > *last.upper) last.upper = std::move(next.upper);
        continue;
      }
    }
    merged.push_back(std::move(next));
  }
  return merged;
}

const std::vector<Interval>& Index() {
  static const std::vector<Interval> index = BuildIndex();
  return index;
}

}  // namespace

namespace {

// a < b in the byte-wise order, a proper prefix being smaller. The keys are
// a few bytes long: a plain loop beats a library call here.
bool Below(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size();
}

}  // namespace

bool ExceptionListNames(std::string_view vizsgalt) {
  const std::vector<Interval>& index = Index();
  // The last interval that begins at or below the text.
  auto after = std::upper_bound(
      index.begin(), index.end(), vizsgalt,
      [](std::string_view text, const Interval& interval) { return Below(text, interval.lower); });
  if (after == index.begin()) return false;
  const Interval& candidate = *(after - 1);
  return !candidate.upper || Below(vizsgalt, *candidate.upper);
}

void Kivetelek(stage::StageContext& ctx, std::string_view vizsgalt, int& problema) {
  ctx.SetLocation("Kivetelek szubrutin");
  if (!ExceptionListNames(vizsgalt)) return;
  ctx.Log("Problema! Analogias jelzetkepzes. Kulon alprogram dolgozza fel.");
  problema = 1;
}

}  // namespace main_stage
