/*
 * Pins the results of the string operations at their edges: counts longer than the text, positions
 * past its end, empty strings and bytes above 127. Error cases run through ErrorOf, which turns a
 * thrown RunEnd into a plain number to compare.
 */
#include "stage/strings.h"

#include <gtest/gtest.h>

#include "stage/run_end.h"

namespace stage {
namespace {

// Gives 0 when nothing is thrown, the error number for an error end and -1 for another kind of
// RunEnd; other exceptions pass through.
int ErrorOf(auto operation) {
  try {
    operation();
  } catch (const RunEnd& end) {
    return end.kind == RunEnd::Kind::kError ? end.error : -1;
  }
  return 0;
}

TEST(Strings, CutsKeepTheSystemsSemantics) {
  EXPECT_EQ(First("378.6", 3), "378");
  EXPECT_EQ(First("37", 5), "37");
  EXPECT_EQ(First("37", 0), "");
  EXPECT_EQ(Last("378.6", 2), ".6");
  EXPECT_EQ(Last("37", 9), "37");
  EXPECT_EQ(Mid("378.6", 2, 3), "78.");
  EXPECT_EQ(Mid("378.6", 4, 9), ".6");
  EXPECT_EQ(Mid("378.6", 6, 1), "");
  EXPECT_EQ(Mid("378.6", 99, 1), "");
  EXPECT_EQ(From("378.6", 4), ".6");
  EXPECT_EQ(From("378.6", 6), "");
  EXPECT_EQ(From("", 1), "");
}

TEST(Strings, FindAndCode) {
  EXPECT_EQ(Find("669.71'721", "'"), 7);
  EXPECT_EQ(Find("669", "'"), 0);
  EXPECT_EQ(Find("669", ""), 1);
  EXPECT_EQ(Find("", ""), 0);
  EXPECT_EQ(Find("", "x"), 0);
  EXPECT_EQ(Code("\"19"), 34);
  EXPECT_EQ(Code("\xf3"), 0xf3);
}

TEST(Strings, NegativeCountsAndLowPositionsAreError5) {
  EXPECT_EQ(ErrorOf([] { First("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { Last("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { Mid("abc", 0, 1); }), 5);
  EXPECT_EQ(ErrorOf([] { Mid("abc", 1, -1); }), 5);
  EXPECT_EQ(ErrorOf([] { From("abc", 0); }), 5);
  EXPECT_EQ(ErrorOf([] { Code(""); }), 5);
  // Position 1 lies past the end of an empty string but is not below 1, so the result is empty and
  // nothing is thrown.
  EXPECT_EQ(ErrorOf([] { Mid("", 1, 0); }), 0);
}

TEST(Strings, ComparisonsAreUnsignedBytewise) {
  EXPECT_TRUE(std::string_view("\xe9") > "z");
  EXPECT_TRUE(First("37", 5) < "372.8");  // a proper prefix is smaller
  EXPECT_TRUE(std::string_view("372.8ABC").substr(0, 5) >= "372.8");
}

TEST(Strings, NumberText) {
  EXPECT_EQ(NumberText(12), " 12 ");
  EXPECT_EQ(NumberText(0), " 0 ");
  EXPECT_EQ(NumberText(-1), "-1 ");
}

}  // namespace
}  // namespace stage
