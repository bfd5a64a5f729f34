/*
 * Holds the fixed settings of the ten stages as constant data, with two entries for stage 1. The
 * stages are linked by file name: the TOVABB file one entry writes is the input of the next, so
 * renaming one means changing both entries. Values are given by position in the order of the
 * column heading, and neighbouring true and false values can be swapped without the compiler
 * objecting.
 */
#include "stage/programs.h"

namespace stage {

// clang-format off
//                                      name             st blanks title
//                                      input           tovabb          naplo
//                                      main-start pause first-blank number-lines setup loop-tail end-of-input
//                                      only-0 article main-labels
const ProgramIdentity kFomodul       = {"fomodul",        1, 16, "ETO Zorvantikusz - fomodul",
                                        "ISBN.TXT",     "TOVABB1.TXT",  "NAPLO1.TXT",
                                        true,  false, false, NumberLines::kMainStage, Setup::kMainStage, LoopTail::kMainStage, EndOfInput::kStandard,
                                        true,  false, true};
// Stage 1 over INPUT.TXT instead of ISBN.TXT. Besides the name and the input, it differs from
// kFomodul in first-blank and number-lines. Both entries write TOVABB1.TXT and NAPLO1.TXT, so
// stage 2 follows either one unchanged.
const ProgramIdentity kFomodulInput  = {"fomodul_input",  1, 16, "ETO Zorvantikusz - fomodul",
                                        "INPUT.TXT",    "TOVABB1.TXT",  "NAPLO1.TXT",
                                        true,  false, true,  NumberLines::kMainStageInput, Setup::kMainStage, LoopTail::kMainStage, EndOfInput::kStandard,
                                        true,  false, true};
// The one entry with pause on and the one with NumberLines::kNone. From here on main-start,
// first-blank and main-labels stay off.
const ProgramIdentity kTantargyi     = {"tantargyi",      2, 10, "ETO Zorvantikusz - tantargyi alprogram",
                                        "TOVABB1.TXT",  "TOVABB2.TXT",  "NAPLO2.TXT",
                                        false, true,  false, NumberLines::kNone, Setup::kStandard,  LoopTail::kStandard,  EndOfInput::kStandard,
                                        false, false, false};
// The first of five entries, stages 3 to 7, that agree in every setting from main-start onwards;
// they differ in name, stage number, title, files and, in part, the blanks value.
const ProgramIdentity kIrodalmi      = {"irodalmi",       3,  4, "ETO Zorvantikusz - irodalmi mufaji alprogram",
                                        "TOVABB2.TXT",  "TOVABB3.TXT",  "NAPLO3.TXT",
                                        false, false, false, NumberLines::kStandard, Setup::kStandard, LoopTail::kStandard, EndOfInput::kStandard,
                                        false, false, false};
const ProgramIdentity kTortenelmi    = {"tortenelmi",     4, 10, "ETO Zorvantikusz - tortenelmi alprogram",
                                        "TOVABB3.TXT",  "TOVABB4.TXT",  "NAPLO4.TXT",
                                        false, false, false, NumberLines::kStandard, Setup::kStandard, LoopTail::kStandard, EndOfInput::kStandard,
                                        false, false, false};
const ProgramIdentity kHonismereti   = {"honismereti",    5,  8, "ETO Zorvantikusz - honismereti alprogram",
                                        "TOVABB4.TXT",  "TOVABB5.TXT",  "NAPLO5.TXT",
                                        false, false, false, NumberLines::kStandard, Setup::kStandard, LoopTail::kStandard, EndOfInput::kStandard,
                                        false, false, false};
// This entry and the next have the same blanks value, 3, so only their names, numbers, titles and
// files tell them apart.
const ProgramIdentity kSzakfoiskolai = {"szakfoiskolai",  6,  3, "ETO Zorvantikusz - szakfoiskolai alprogram",
                                        "TOVABB5.TXT",  "TOVABB6.TXT",  "NAPLO6.TXT",
                                        false, false, false, NumberLines::kStandard, Setup::kStandard, LoopTail::kStandard, EndOfInput::kStandard,
                                        false, false, false};
const ProgramIdentity kSzakeletrajzi = {"szakeletrajzi",  7,  3, "ETO Zorvantikusz - szakeletrajzi alprogram",
                                        "TOVABB6.TXT",  "TOVABB7.TXT",  "NAPLO7.TXT",
                                        false, false, false, NumberLines::kStandard, Setup::kStandard, LoopTail::kStandard, EndOfInput::kStandard,
                                        false, false, false};
// Here the settings leave the common pattern: article is on from this stage to the last, the setup
// is kNoCleanup and the end of input is kWithCount.
const ProgramIdentity kOslenytani    = {"oslenytani",     8,  7, "ETO Zorvantikusz - oslenytani alprogram",
                                        "TOVABB7.TXT",  "TOVABB8.TXT",  "NAPLO8.TXT",
                                        false, false, false, NumberLines::kStandard, Setup::kNoCleanup,       LoopTail::kStandard, EndOfInput::kWithCount,
                                        false, true,  false};
// Shares article and kWithCount with stage 8, but has its own number-lines and setup values.
const ProgramIdentity kOlvasoi       = {"olvasoi",        9,  4, "ETO Zorvantikusz - olvasoi kategoriak alprogram",
                                        "TOVABB8.TXT",  "TOVABB9.TXT",  "NAPLO9.TXT",
                                        false, false, false, NumberLines::kNumberOnly,     Setup::kNone,      LoopTail::kStandard, EndOfInput::kWithCount,
                                        false, true,  false};
// Has its own kAlloy value for number lines, loop tail and end of input, and turns only-0 on, as
// otherwise only the stage 1 entries do. No entry reads TOVABB10.TXT: records that no stage claims
// end up there.
const ProgramIdentity kOtvozet       = {"otvozet",       10,  4, "ETO Zorvantikusz - otvozeteket elemzo alprogram",
                                        "TOVABB9.TXT",  "TOVABB10.TXT", "NAPLO10.TXT",
                                        false, false, false, NumberLines::kAlloy, Setup::kLogOnly,           LoopTail::kAlloy,    EndOfInput::kAlloy,
                                        true,  true,  false};
// clang-format on

}  // namespace stage
