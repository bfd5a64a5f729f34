// The narrow view of a running stage that every rule works through: the log,
// the two writers, the key poll and the location text. The rules never touch
// files or the terminal themselves, so they run the same against the real run
// (four files and the keyboard) and against the recording context of the tests.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/signals.h"
#include "stage/strings.h"

namespace stage {

// The identifier field and the notation of the record being analysed
// (`Elotag$` and `Sor$`). Before the identifier split `sor` holds the whole
// record line.
struct Record {
  std::string elotag;
  std::string sor;
};

// One line given as parts to be joined; the files get them without a joined
// copy in between.
using LineParts = std::initializer_list<std::string_view>;

class StageContext {
 public:
  virtual ~StageContext() = default;

  // Appends one line, the parts joined, to the stage log (file 4).
  template <typename... Parts>
  void Log(const Parts&... parts) {
    LogLine({std::string_view(parts)...});
  }
  // Appends one line to OK.TXT (file 2) as it stands, with no log lines. Only
  // `WriteOutLine` and the literary stage's point-zero form use it directly.
  template <typename... Parts>
  void AppendOk(const Parts&... parts) {
    AppendOkLine({std::string_view(parts)...});
  }
  // Appends one line to the stage's TOVABB file (file 3).
  template <typename... Parts>
  void AppendTovabb(const Parts&... parts) {
    AppendTovabbLine({std::string_view(parts)...});
  }
  // Sets the location text the error report shows. The text must live for
  // the whole run (a literal).
  void SetLocation(std::string_view text) {
    location_ = text;
    if (reports_locations_) LocationSet(text);
  }
  std::string_view Location() const { return location_; }
  // `BillentyuFigyeles`: returns when no key is waiting; otherwise the run
  // ends (throws `RunEnd::KeyStop`). Leaves the location text alone. The
  // scans poll at every character, so a poll that can find nothing (no key
  // can come any more, no stop signal) costs a test and nothing else.
  void Poll() {
    if (keys_may_come_ || platform::g_stop_signal != 0) PollKeys();
  }

  // `WriteOutLine`: a finished item (`Kimenet$`, the parts joined) to OK.TXT,
  // then the label line and the item's echo to the log. Leaves
  // "WriteOutLine szubrutin" as the location.
  template <typename... Parts>
  void WriteOutLine(const Parts&... kimenet) {
    WriteOutLineParts({std::string_view(kimenet)...});
  }
  // `Problemakhoz iras`: a handed-on item to the TOVABB file, then the label
  // line and the echo. Leaves "Problemakhoz iras szubrutin" as the location.
  template <typename... Parts>
  void ProblemakhozIras(const Parts&... kimenet) {
    ProblemakhozIrasParts({std::string_view(kimenet)...});
  }

  // Writes `Elotag$` + "%" + element through `WriteOutLine`.
  void WriteFinished(std::string_view elotag, std::string_view element);
  // Writes `Elotag$` + "%%" + element through `WriteOutLine`.
  void WriteFinishedDouble(std::string_view elotag, std::string_view element);
  // Hands on `Elotag$` + notation through `Problemakhoz iras`.
  void HandOn(std::string_view elotag, std::string_view notation);

  // What an implementation provides: the three files, line by line, and the
  // poll itself.
  virtual void LogLine(LineParts parts) = 0;
  virtual void AppendOkLine(LineParts parts) = 0;
  virtual void AppendTovabbLine(LineParts parts) = 0;
  virtual void PollKeys() = 0;

 protected:
  // The main stage's label lines say "irni" where the others say "irva".
  explicit StageContext(bool main_stage_labels) : main_stage_labels_(main_stage_labels) {}

  // Called for every location text set, when `reports_locations_` is on.
  virtual void LocationSet(std::string_view) {}

  std::string_view location_ = "Start";
  // Off once no key can come any more: polls then reach `PollKeys` only for
  // a stop signal. Contexts that count polls leave it on.
  bool keys_may_come_ = true;
  bool reports_locations_ = false;

 private:
  void WriteOutLineParts(LineParts kimenet);
  void ProblemakhozIrasParts(LineParts kimenet);

  bool main_stage_labels_;
};

// The separator of a finished item (`Elvalaszto$`).
inline constexpr std::string_view kSeparator = "%";

}  // namespace stage
