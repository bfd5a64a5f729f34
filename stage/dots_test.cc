/*
 * Runs the regrouping against a recording context, which keeps the log lines, the location and the
 * number of polls. The tests cover the result, the exact poll count and a key stop halfway
 * through.
 */
#include "stage/dots.h"

#include <gtest/gtest.h>

#include "stage/recording_context.h"
#include "stage/run_end.h"

namespace stage {
namespace {

// Brackets count as characters: "12(3)" fills its first group with "12(" and so gives "12(.3)".
TEST(PontokatAthelyezo, RegroupsInThrees) {
  const struct {
    const char* piece;
    const char* result;
  } cases[] = {
      {"6213", "621.3"},
      {"621", "621"},
      {"62", "62"},
      {"6.213", "621.3"},
      {"62.13", "621.3"},
      {"6.2.1.3", "621.3"},
      {"1.234.567", "123.456.7"},
      {"43.9", "439"},
      {"4391", "439.1"},
      {"(439)", "(43.9)"},
      {".66", "66"},
      {"62.1234", "621.234"},
      {".6213", "621.3"},
      {"6213.", "621.3"},
      {"12(3)", "12(.3)"},
      {"", ""},
      {"...", ""},
  };
  for (const auto& c : cases) {
    // A fresh context for each case, so the log must hold exactly one line.
    RecordingContext ctx;
    ctx.SetLocation("Tantargy");
    EXPECT_EQ(PontokatAthelyezo(ctx, c.piece), c.result) << c.piece;
    EXPECT_EQ(ctx.log, std::vector<std::string>{"A pontokat athelyezo szubrutin."});
    EXPECT_EQ(ctx.location, "Tantargy") << "the location text stays the caller's";
    EXPECT_TRUE(ctx.ok.empty() && ctx.tovabb.empty());
  }
}

TEST(PontokatAthelyezo, PollsOncePerCharacterInEachStep) {
  // n characters of which d are dots: n polls, then n - d.
  const struct {
    // "6.213" has five characters and one dot, hence 5 polls and then 4.
    const char* piece;
    long polls;
  } cases[] = {{"", 0}, {"...", 3}, {"6.213", 5 + 4}, {"1.234.567", 9 + 7}};
  for (const auto& c : cases) {
    RecordingContext ctx;
    PontokatAthelyezo(ctx, c.piece);
    EXPECT_EQ(ctx.polls, c.polls) << c.piece;
  }
}

TEST(PontokatAthelyezo, KeyDuringTheScanEndsTheRunAfterTheLogLine) {
  RecordingContext ctx;
  ctx.key_at_poll = 6;  // the first poll of the second step for "6.213"
  try {
    PontokatAthelyezo(ctx, "6.213");
    FAIL() << "the key must end the run";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.kind, RunEnd::Kind::kKeyStop);
  }
  // The line is logged before the first poll, so it survives the key stop.
  EXPECT_EQ(ctx.log, std::vector<std::string>{"A pontokat athelyezo szubrutin."});
}

}  // namespace
}  // namespace stage
