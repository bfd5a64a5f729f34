// A stage context that keeps everything in memory, for testing rules without
// files or a terminal: the log lines, the OK.TXT and TOVABB lines, the last
// location text (and every one set, in order) and the number of polls. A poll can be made to find a
// key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/context.h"

namespace stage {

class RecordingContext : public StageContext {
 public:
  explicit RecordingContext(bool main_stage_labels = false) : StageContext(main_stage_labels) {
    reports_locations_ = true;
  }

  void LogLine(LineParts parts) override { log.push_back(JoinParts(parts)); }
  void AppendOkLine(LineParts parts) override { ok.push_back(JoinParts(parts)); }
  void AppendTovabbLine(LineParts parts) override { tovabb.push_back(JoinParts(parts)); }
  void PollKeys() override;

  std::vector<std::string> log;
  std::vector<std::string> ok;
  std::vector<std::string> tovabb;

 protected:
  void LocationSet(std::string_view text) override {
    location = text;
    locations.emplace_back(text);
  }

 public:
  std::string location = "Start";
  // Every location text set, in order.
  std::vector<std::string> locations;
  long polls = 0;
  // The poll with this number (from 1) finds a key and ends the run; 0: none.
  long key_at_poll = 0;
};

}  // namespace stage
