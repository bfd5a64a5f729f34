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

  void LogLine(stage::LineParts parts) override { Count(parts); }
  void AppendOkLine(stage::LineParts parts) override { Count(parts); }
  void AppendTovabbLine(stage::LineParts parts) override { Count(parts); }
  void PollKeys() override { ++polls; }

  void Count(stage::LineParts parts) {
    for (std::string_view part : parts) bytes += part.size();
  }

  size_t bytes = 0;
  size_t polls = 0;
};

}  // namespace bench
