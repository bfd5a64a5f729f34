// A stage context for measuring the analysis alone: it only counts what the
// rules write, so the time measured is that of the rules.
#pragma once

#include <cstddef>
#include <string_view>

#include "stage/context.h"

namespace bench {

class CountingContext : public stage::StageContext {
 public:
  explicit CountingContext(bool main_stage_labels) : StageContext(main_stage_labels) {}

  void Log(std::string_view line) override { bytes += line.size(); }
  void AppendOk(std::string_view line) override { bytes += line.size(); }
  void AppendTovabb(std::string_view line) override { bytes += line.size(); }
  void SetLocation(std::string_view text) override { location = text; }
  void Poll() override { ++polls; }

  size_t bytes = 0;
  size_t polls = 0;
  std::string_view location;
};

}  // namespace bench
