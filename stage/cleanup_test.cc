/*
 * Checks the leading-mark cleanup against a table, showing the uncleaned text on a failure.
 */
#include "stage/cleanup.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(SorTisztitas, DropsAtMostOneMarkPerTest) {
  // In "[+378" only the "[" goes, because the test for "+" has already run by then.
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {" _+[378", "378"}, {":378", "378"},  {"  378", "378"},  {"   378", " 378"},
      {"[+378", "+378"},  {"+[378", "378"}, {"__378", "_378"}, {"[[5", "[5"},
      {"]5", "5"},        {"", ""},         {" _+[", ""},      {"378", "378"},
      {"_ 5", "5"},       {"+:5", "5"},     {"::5", ":5"},
  };
  for (const auto& c : cases) {
    std::string sor = c.before;
    SorTisztitas(sor);
    EXPECT_EQ(sor, c.after) << '"' << c.before << '"';
  }
}

}  // namespace
}  // namespace stage
