// A stage context that throws away everything the rules write, but reads
// every byte of it first, so that a line or a location text that points into
// freed or foreign memory shows under AddressSanitizer.
#pragma once

#include <cstddef>
#include <string_view>

#include "stage/context.h"

namespace fuzz {

class DiscardingContext : public stage::StageContext {
 public:
  explicit DiscardingContext(bool main_stage_labels) : StageContext(main_stage_labels) {}

  void LogLine(stage::LineParts parts) override { Touch(parts); }
  void AppendOkLine(stage::LineParts parts) override { Touch(parts); }
  void AppendTovabbLine(stage::LineParts parts) override { Touch(parts); }
  void PollKeys() override { Touch(location_); }

  size_t bytes() const { return bytes_; }

 private:
  // Reads every byte, so that a view into freed or foreign memory shows.
  void Touch(std::string_view text) {
    for (char c : text) bytes_ += static_cast<unsigned char>(c) & 1u;
    bytes_ += text.size();
  }

  void Touch(stage::LineParts parts) {
    for (std::string_view part : parts) Touch(part);
  }

  size_t bytes_ = 0;
};

}  // namespace fuzz
