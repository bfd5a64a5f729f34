// The exception list: what it names at the edges of its rows, the index
// against the rows themselves, and `Kivetelek`'s log line and flag.
#include "main_stage/exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "stage/recording_context.h"

namespace main_stage {
namespace {

using Kind = ExceptionRow::Kind;

constexpr char kProblemLine[] = "Problema! Analogias jelzetkepzes. Kulon alprogram dolgozza fel.";

// The slow reference answer: it evaluates the rows one by one and never touches the merged index,
// so a mistake in building or searching the index cannot hide here.
bool AnyRowHolds(std::string_view v) {
  auto rows = ExceptionRows();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const ExceptionRow& row) { return RowHolds(row, v); });
}

struct NamedCase {
  const char* vizsgalt;
  bool named;
};

std::ostream& operator<<(std::ostream& os, const NamedCase& c) {
  return os << "\"" << c.vizsgalt << "\"";
}

class Named : public ::testing::TestWithParam<NamedCase> {};

// Checking both answers tells the causes apart: if only the index is wrong, its building or search
// is at fault; if both are wrong, look at the rows or the expectation.
TEST_P(Named, ByTheIndexAndByTheRows) {
  const NamedCase& c = GetParam();
  EXPECT_EQ(ExceptionListNames(c.vizsgalt), c.named) << c.vizsgalt;
  EXPECT_EQ(AnyRowHolds(c.vizsgalt), c.named) << c.vizsgalt;
}

// The at-least edge follows from byte order against the key "92.": "92" is a proper prefix and so
// smaller, "92-1" and "92(439)" have a third byte below ".", while "/" and the digits lie above
// it. The text "\xff" is named because bytes compare as unsigned and the last interval has no
// upper bound.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheRows, Named,
    ::testing::Values(
        // Counts longer than the key: the key alone.
        NamedCase{"561", true}, NamedCase{"561(075)", false}, NamedCase{"561.1", false},
        NamedCase{"542.8", true}, NamedCase{"542.81", false}, NamedCase{"542.8(075)", false},
        NamedCase{"62-403", true}, NamedCase{"62-4031", false}, NamedCase{"62-404", true},
        NamedCase{"62-404:5", false},
        // Ranges.
        NamedCase{"562", true}, NamedCase{"562.1", true}, NamedCase{"569.9", true},
        NamedCase{"56", false}, NamedCase{"57", false}, NamedCase{"378.6", false},
        NamedCase{"378.60", true}, NamedCase{"378.685", true}, NamedCase{"378.69", true},
        NamedCase{"378.691", false}, NamedCase{"378.6(439)", false}, NamedCase{"621.9-1", true},
        NamedCase{"621.9-15", true}, NamedCase{"621.9-2", false}, NamedCase{"621.7-5", true},
        NamedCase{"908", false}, NamedCase{"908.", true}, NamedCase{"908.1", true},
        NamedCase{"908.95", true}, NamedCase{"338.45.027", true}, NamedCase{"338.45.029", false},
        NamedCase{"338.45.02", false},
        // Prefixes.
        NamedCase{"669", false}, NamedCase{"669.", true}, NamedCase{"669.1", true},
        NamedCase{"002", true}, NamedCase{"002.5", true}, NamedCase{"00", false},
        NamedCase{"94(439)", true}, NamedCase{"37.7", true}, NamedCase{"37.6", false},
        NamedCase{"745/749.04", true}, NamedCase{"802/809-0", true}, NamedCase{"802/809-05", true},
        NamedCase{"677.027.625.14", true}, NamedCase{"677.03", false},
        // At-least rows.
        NamedCase{"9", false}, NamedCase{"92", false}, NamedCase{"92-1", false},
        NamedCase{"92(439)", false}, NamedCase{"92.1", true}, NamedCase{"92/1", true},
        NamedCase{"920", true}, NamedCase{"93", true}, NamedCase{"99", true},
        NamedCase{"999.9", true}, NamedCase{"91", false},
        // Characteristics.
        NamedCase{"-034", true}, NamedCase{"-036.5", true}, NamedCase{"-03", false},
        NamedCase{"-039.7-05", true}, NamedCase{"-05", false}, NamedCase{"-036.6'75", true},
        NamedCase{"-036.6'7", true}, NamedCase{"-036.9", false},
        // The rows that hold for no text.
        NamedCase{"615.032", false}, NamedCase{"615.03", false}, NamedCase{"629.422.1", false},
        NamedCase{"629.422.2", false}, NamedCase{"629.422.1-5", true},
        // ("802".."809" names every text from 802 to 809 anyway.)
        NamedCase{"802/809-1", true}, NamedCase{"802/209-8", true},
        // Texts outside every row.
        NamedCase{"", false}, NamedCase{"5", false}, NamedCase{"681.3", false},
        NamedCase{"(439)", false}, NamedCase{"\xff", true}));

// Texts near every key: its prefixes, the key with each of a set of bytes
// put behind it or in place of its last byte.
std::set<std::string> TextsAroundTheKeys() {
  // The length argument keeps the zero byte, which a plain C string would lose. Zero and 0xFF
  // matter because they are the extremes at an interval's edge: JustAbove forms its bound by
  // appending a zero byte, and 0xFF is the largest byte that can follow a prefix.
  const std::string bytes = std::string("\x00", 1) + " '()-./0123456789:=[]\x7f\xff";
  std::set<std::string> texts;
  for (const ExceptionRow& row : ExceptionRows()) {
    for (std::string_view key : {row.key, row.upper}) {
      // Runs from the empty text to the whole key, both included. For a row without an upper key
      // the second pass does only n = 0, which adds the empty text and the short texts built on
      // it.
      for (size_t n = 0; n <= key.size(); ++n) {
        std::string front(key.substr(0, n));
        texts.insert(front);
        for (char b : bytes) {
          texts.insert(front + b);
          // The additional character makes texts two longer than the front, which reach rows whose
          // count exceeds the length of their key.
          texts.insert(front + b + '5');
          // Replacing the last byte steps to the neighbours of a key, such as "-035" beside
          // "-034", where a prefix interval must end.
          if (n > 0) texts.insert(front.substr(0, n - 1) + b);
        }
      }
    }
  }
  return texts;
}

// The index can differ from the rows only where an interval begins or ends, and those bounds are
// built from the keys, so texts close to the keys are the ones worth trying.
TEST(ExceptionList, IndexAgreesWithTheRowsOnTextsAroundEveryKey) {
  for (const std::string& v : TextsAroundTheKeys()) {
    ASSERT_EQ(ExceptionListNames(v), AnyRowHolds(v)) << "\"" << v << "\"";
  }
}

TEST(ExceptionList, RowsKeepTheirShape) {
  std::vector<const ExceptionRow*> differing;
  for (const ExceptionRow& row : ExceptionRows()) {
    for (std::string_view key : {row.key, row.upper}) {
      // Only range rows have an upper key; the check below on `row.upper` holds the list to that,
      // because RowHolds reads it for no other kind.
      if (key.empty()) continue;
      EXPECT_GE(key.size(), 2u) << key;
      EXPECT_LE(key.size(), 14u) << key;
      EXPECT_EQ(key.find_first_not_of("0123456789.-'/"), std::string_view::npos) << key;
    }
    EXPECT_EQ(row.upper.empty(), row.kind != Kind::kRange) << row.key;
    // A count equal to the key's length is the usual case. A prefix row with a larger count holds
    // for the key alone, and one with a smaller count for nothing, since a shorter text cannot
    // equal the key.
    if (row.count != static_cast<long>(row.key.size()) ||
        (row.kind == Kind::kRange && row.upper_count != static_cast<long>(row.upper.size()))) {
      differing.push_back(&row);
    }
  }
  std::vector<std::string> keys;
  for (const ExceptionRow* row : differing) keys.emplace_back(row->key);
  // Of the rows that hold for no text, "802/809-1" is not here: its counts fit its keys, and it is
  // empty because its range ends below its beginning.
  EXPECT_EQ(keys, (std::vector<std::string>{"378.60", "542.8", "561", "615.032", "62-403", "62-404",
                                            "629.422.1", "629.422.2"}));
}

// The order does not affect what the list names, as BuildIndex sorts and merges the rows, so a
// misplaced row would go unnoticed by the other lookups.
TEST(ExceptionList, KindsInListOrder) {
  auto rows = ExceptionRows();
  // The list as given plus the four rows that hold for no text.
  long prefix = 0, range = 0, at_least = 0;
  for (const ExceptionRow& row : rows) {
    prefix += row.kind == Kind::kPrefix;
    range += row.kind == Kind::kRange;
    at_least += row.kind == Kind::kAtLeast;
  }
  EXPECT_EQ(prefix, 335 + 3);
  EXPECT_EQ(range, 85 + 1);
  EXPECT_EQ(at_least, 2);
  // The three kinds add up to this: 338 + 86 + 2 = 426. It is an ASSERT because the lines after it
  // index from the end of the list.
  ASSERT_EQ(rows.size(), 422u + 4u);
  EXPECT_EQ(rows.front().key, "-036.6'75");
  EXPECT_EQ(rows[rows.size() - 2].key, "92.");
  EXPECT_EQ(rows.back().key, "94");
  // Where the four rows stand.
  auto at = [&](std::string_view key) {
    // Gives the position of the first row with the key, or the size of the list when there is
    // none.
    return std::find_if(rows.begin(), rows.end(),
                        [&](const ExceptionRow& row) { return row.key == key; }) -
           rows.begin();
  };
  EXPECT_EQ(at("615.032"), at("591.21") + 1);
  EXPECT_EQ(at("615.2'1"), at("615.032") + 1);
  EXPECT_EQ(at("629.422.1"), at("629.4-1") + 1);
  EXPECT_EQ(at("629.422.2"), at("629.422.1") + 1);
  EXPECT_EQ(at("629.422.1-1"), at("629.422.2") + 1);
  EXPECT_EQ(at("802/809-1"), at("802/809-0") + 1);
  EXPECT_EQ(at("82-0"), at("802/809-1") + 1);
}

// RowInterval gives no interval for these rows, so they never enter the index; this confirms on
// the rows themselves that leaving them out loses nothing.
TEST(ExceptionList, RowsThatHoldForNoText) {
  auto rows = ExceptionRows();
  for (const std::string& v : TextsAroundTheKeys()) {
    for (const ExceptionRow& row : rows) {
      if (row.key == "615.032" || row.key == "629.422.1" || row.key == "629.422.2" ||
          row.key == "802/809-1") {
        ASSERT_FALSE(RowHolds(row, v)) << row.key << " on " << v;
      }
    }
  }
}

// "99" satisfies two rows, yet one line is logged, because the list is asked once as a whole. Both
// outputs stay empty: handing the text on is left to the caller, which reads the flag.
TEST(Kivetelek, HitLogsOnceAndRaisesTheFlag) {
  stage::RecordingContext ctx(true);
  int problema = 0;
  Kivetelek(ctx, "99", problema);  // meets both at-least rows
  EXPECT_EQ(problema, 1);
  EXPECT_EQ(ctx.log, (std::vector<std::string>{kProblemLine}));
  EXPECT_EQ(ctx.location, "Kivetelek szubrutin");
  EXPECT_TRUE(ctx.ok.empty());
  EXPECT_TRUE(ctx.tovabb.empty());
}

TEST(Kivetelek, MissLeavesTheFlagAsItWas) {
  // Starting from 1 as well shows that a miss does not clear the flag. A caller must therefore
  // reset it before the call, as IsmervAlosztas does.
  for (int before : {0, 1}) {
    stage::RecordingContext ctx(true);
    int problema = before;
    Kivetelek(ctx, "681.3", problema);
    EXPECT_EQ(problema, before);
    EXPECT_TRUE(ctx.log.empty());
    EXPECT_EQ(ctx.location, "Kivetelek szubrutin");
  }
}

}  // namespace
}  // namespace main_stage
