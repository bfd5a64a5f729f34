// The eleven programs: who each one is (title, files) and how its run differs
// from the standard one. One row per program, in pipeline order, in
// programs.cc.
#pragma once

#include <string_view>

namespace stage {

// How the record's number lines are logged.
enum class NumberLines {
  kStandard,        // "A megvizsgalt sor szama: " n, the raw line
  kMainStage,       // before the start-line test: "   ", "Sor szama: " n, the raw line
  kMainStageInput,  // as kMainStage, then "A fajlvege mutato erteke: " with 0 or -1
  kNone,            // the school-subject stage logs none
  kNumberOnly,      // "A megvizsgalt sor szama: " n
  kAlloy,           // "A beolvasott sor szama: " n, then the empty-line stop
};

// What runs between the identifier split and the stage's rules.
enum class Setup {
  kStandard,   // `Sorelemzes`: location, cleanup, "Az elemzendo sor: "
  kMainStage,  // none: the main stage's analysis passes do it themselves
  kNoCleanup,  // `Sorelemzes` without the cleanup
  kNone,       // nothing: the rules log the notation themselves
  kLogOnly,    // "Az elemzendo sor: " only, no location, no cleanup
};

enum class LoopTail {
  kStandard,   // `megszakito`, then `BillentyuFigyeles`
  kMainStage,  // `megszakito` only
  kAlloy,      // both polls, each framed by the stage's location texts
};

enum class EndOfInput {
  kStandard,   // empty screen line, "Nincs tobb beolvasando sor."
  kWithCount,  // as standard, with "Beolvasott sorok szama: " n logged first
  kAlloy,      // no empty screen line, "Elfogyott a fajl."
};

struct ProgramIdentity {
  std::string_view name;
  int stage;
  int title_blanks;
  std::string_view title;
  std::string_view input_file;
  std::string_view tovabb_file;
  std::string_view naplo_file;
  // Start-up prints "Megnyitjuk a fajlokat." and the start message alone.
  bool main_stage_startup;
  // Pause of two seconds before the record loop.
  bool pauses_before_reading;
  // The identifier field is the identifier and its first blank, measured
  // again on each line until a line holds a blank.
  bool width_up_to_first_blank;
  NumberLines number_lines;
  Setup setup;
  LoopTail loop_tail;
  EndOfInput end_of_input;
  // `megszakito` stops only for "0" and passes over one other key.
  bool stops_only_for_zero;
  // The summary's first file line reads "A feldolgozott tetelek allomanya: ".
  bool summary_article;
  // Label lines say "irni" (the main stage) where the others say "irva".
  bool main_stage_labels;
};

extern const ProgramIdentity kFomodul;
extern const ProgramIdentity kFomodulInput;
extern const ProgramIdentity kTantargyi;
extern const ProgramIdentity kIrodalmi;
extern const ProgramIdentity kTortenelmi;
extern const ProgramIdentity kHonismereti;
extern const ProgramIdentity kSzakfoiskolai;
extern const ProgramIdentity kSzakeletrajzi;
extern const ProgramIdentity kOslenytani;
extern const ProgramIdentity kOlvasoi;
extern const ProgramIdentity kOtvozet;

inline constexpr std::string_view kOkFile = "OK.TXT";

}  // namespace stage
