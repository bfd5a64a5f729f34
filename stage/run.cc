/*
 * Runs one stage program from its start line to the final prompt. RunStageProgram checks the
 * arguments, sets up the stop hook and hands over to a Run, whose Execute goes through Start and
 * RecordLoop and then shows one ending. The rules write through the StageContext overrides into
 * the output files, and each line takes the current `location_` and `sor_` with it, so a write
 * that fails later is still reported under the step that caused it. Early ends travel as RunEnd
 * exceptions to the one catch in Execute.
 */
#include "stage/run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "stage/cleanup.h"
#include "stage/output_files.h"
#include "stage/record_reader.h"
#include "stage/run_end.h"
#include "stage/strings.h"

namespace stage {

namespace {

constexpr std::string_view kStartMessage =
    "Megkezdodik a sorok beolvasasa. Ezt a 0 gomb lenyomasaval lehet megszakitani.";
constexpr std::string_view kPrompt = "Nyomj meg egy billentyut a kilepeshez!";
// Stays in force until another step sets a text, so a split that fails on the next record is
// reported at this location.
constexpr std::string_view kMegszakitoLocation = "megszakit\xf3 szubrutin";

// Two digits, with a leading zero.
std::string TwoDigits(int n) {
  std::string out = std::to_string(n);
  return out.size() < 2 ? "0" + out : out;
}

// `DatumIdo$`: 12-21-2026 - 13:49:16.
std::string DatumIdo() {
  // One reading of the clock serves all six fields, so date and time belong to the same moment.
  platform::DateTime now = platform::Now();
  std::string year = std::to_string(now.year);
  while (year.size() < 4) year.insert(0, 1, '0');
  return Join(TwoDigits(now.month), "-", TwoDigits(now.day), "-", year, " - ", TwoDigits(now.hour),
              ":", TwoDigits(now.minute), ":", TwoDigits(now.second));
}

// The start line: nothing, or one whole number of 1 or more.
bool ParseStartLine(int argc, char** argv, long& kezdosor) {
  // 0 stands for "no start line": the test `kezdosor_ <= sor_` then holds from record 1 on, just
  // as it does for an explicit 1.
  kezdosor = 0;
  if (argc <= 1) return true;
  if (argc > 2) return false;
  std::string_view text = argv[1];
  // At most 15 digits keep the value below 10^15, well inside a 64-bit long, so the loop below
  // needs no overflow test.
  if (text.empty() || text.size() > 15) return false;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return false;
  kezdosor = value;
  return true;
}

class Run;
// The stop hook gets nothing but an int, so it finds the run through this pointer.
Run* g_run = nullptr;

// Context and run loop in one object: the rules call back into it while RecordLoop is still on the
// stack. It holds references to the identity and the rules, so both must outlive it.
class Run final : public StageContext {
 public:
  Run(const ProgramIdentity& id, const StageRules& rules, long kezdosor)
      : StageContext(id.main_stage_labels), id_(id), rules_(rules), kezdosor_(kezdosor) {}

  // Returns 0 whatever the ending, an error report included.
  int Execute();

  void LogLine(LineParts parts) override {
    out_.Append(OutputFiles::kNaplo, parts, location_, sor_);
  }
  void AppendOkLine(LineParts parts) override {
    out_.Append(OutputFiles::kOk, parts, location_, sor_);
  }
  void AppendTovabbLine(LineParts parts) override {
    out_.Append(OutputFiles::kTovabb, parts, location_, sor_);
  }
  void PollKeys() override {
    BillentyuFigyeles();
    // Reached only when the poll found no key, because a key leaves through the exception,
    // straight through the rules that polled.
    keys_may_come_ = console_.KeysMayCome();
  }

  // A stop signal from outside: everything written goes to the files, the
  // terminal gets its settings back, and the process ends at once.
  void OnStopSignal() {
    out_.Close();
    console_.Restore();
  }

 private:
  enum class Ending { kEndOfInput, kEmptyLine, kInterrupted, kKeyStop, kError };

  void Start();
  // The record loop; returns at the end of the input.
  void RecordLoop();
  void MeasureWidth(const std::string& line);
  void LogNumberLines(const std::string& line);
  void SetUpAndRunRules();
  void LoopTail();
  void BemenetVege();

  void Megszakito();
  void BillentyuFigyeles() {
    platform::CheckStopSignal();
    if (console_.PollKey(key_)) throw RunEnd::KeyStop();
  }

  void ShowProgress(bool force);
  // A failed write ends the run as the error of the step that wrote the line.
  void ThrowOnFailure(const std::optional<OutputFiles::Failure>& failure) {
    if (!failure) return;
    // The run may have moved on since the line was written, so the error report needs the location
    // and record number set back to those of the failed line.
    location_ = failure->location;
    sor_ = failure->sor;
    throw RunEnd::Error(failure->error_number);
  }
  void ZaroBlokk(bool megszakitva);
  void HibaKezelo(int error);
  void VegsoBlokk();
  void PrintLine(std::string_view text) {
    console_.Print(text);
    console_.EndLine();
  }

  const ProgramIdentity& id_;
  const StageRules& rules_;
  long kezdosor_;

  platform::Console console_;
  OutputFiles out_;
  int input_fd_ = -1;
  // Empty until Start has opened the input, since the reader needs the descriptor when it is
  // built.
  std::optional<RecordReader> reader_;

  // Number of the line being handled, counted from 1; it is still 0 when start-up fails.
  long sor_ = 0;
  // Width of the identifier field in bytes; 0 means not measured yet, so the loop tries again on
  // the next record.
  long elotaghossz_ = 0;
  Record record_;
  std::string key_;
};

// The input is opened before any output, so a missing input leaves no new files behind. The
// outputs follow one by one, and the first that cannot be opened keeps the later ones from being
// created.
void Run::Start() {
  location_ = "Start";
  console_.ClearScreen();
  console_.EndLine();
  PrintLine(Join(std::string(static_cast<size_t>(id_.title_blanks), ' '), id_.title));
  console_.EndLine();
  if (id_.main_stage_startup) PrintLine("Megnyitjuk a fajlokat.");
  console_.Flush();

  std::string input_name(id_.input_file);
  platform::OpenResult input = platform::OpenForReading(input_name.c_str());
  if (input.fd < 0) {
    throw RunEnd::Error(input.error == ENOENT ? kFileNotFound : kPathFileAccessError);
  }
  input_fd_ = input.fd;
  reader_.emplace(input_fd_);
  // The index is cast to OutputFiles::File below, so this order must match the values of that
  // enumeration.
  const std::string_view outputs[3] = {kOkFile, id_.tovabb_file, id_.naplo_file};
  for (int f = 0; f < 3; ++f) {
    std::string name(outputs[f]);
    platform::OpenResult output = platform::OpenForAppending(name.c_str());
    if (output.fd < 0) throw RunEnd::Error(kPathFileAccessError);
    out_.Attach(static_cast<OutputFiles::File>(f), output.fd);
  }

  Log("   ");
  Log(DatumIdo());
  // The run header reaches the log before the start message shows, so that
  // a log that cannot be written fails here, as its first write.
  ThrowOnFailure(out_.Flush());

  if (id_.main_stage_startup) {
    PrintLine(kStartMessage);
  } else {
    console_.EndLine();
    PrintLine(kStartMessage);
    console_.EndLine();
  }
  console_.Flush();
  if (id_.pauses_before_reading) platform::SleepSeconds(2);
}

void Run::ShowProgress(bool force) {
  if (sor_ == 0 || !console_.ProgressDue(force)) return;
  console_.Progress(Join("Beolvasott sor: ", NumberText(sor_)));
}

void Run::RecordLoop() {
  // `Sor$` holds the line as read until the identifier split.
  std::string& sor = record_.sor;
  while (true) {
    if (reader_->AtEnd()) {
      // The last count stands on row 6 before the ending's lines below it.
      ShowProgress(true);
      return BemenetVege();
    }
    // Counted before the read, so an error inside ReadLine carries the number of the line it was
    // reading.
    ++sor_;
    ShowProgress(false);
    reader_->ReadLine(sor);
    const bool main_stage = id_.number_lines == NumberLines::kMainStage ||
                            id_.number_lines == NumberLines::kMainStageInput;
    if (main_stage) LogNumberLines(sor);
    if (kezdosor_ <= sor_) {
      // Measured on the first record that is processed, not on the first line of the file, so
      // lines before the start line have no influence.
      if (elotaghossz_ == 0) MeasureWidth(sor);
      if (!main_stage) LogNumberLines(sor);
      if (id_.number_lines == NumberLines::kAlloy) {
        location_ = "SorAzonositas";
        // MeasureWidth has already run, so an empty line that comes first ends as error 5 there
        // and only a later one gets here.
        if (sor.empty()) throw RunEnd{RunEnd::Kind::kEmptyLine};
      }
      // The identifier split; a line shorter than the width asks Last for a
      // negative count, which is error 5.
      record_.elotag = First(sor, elotaghossz_);
      Last(sor, Len(sor) - elotaghossz_);
      // A line of exactly the measured width passes the check above and leaves an empty notation.
      sor.erase(0, static_cast<size_t>(elotaghossz_));
      SetUpAndRunRules();
    }
    // Runs for skipped lines too, so a key can stop the run before the start line is reached.
    LoopTail();
    ThrowOnFailure(out_.RecordDone());
  }
}

void Run::MeasureWidth(const std::string& line) {
  if (id_.width_up_to_first_blank) {
    // A line such as "0002 /b" gives 5. Without a blank the result is 0: the whole line then
    // counts as notation, and the next record is measured afresh.
    elotaghossz_ = Find(line, " ");
    return;
  }
  long szokoz_poz = Find(line, " ");
  long i = szokoz_poz;
  while (i <= Len(line)) {
    // For "0001  51.2" the blank is at 5 and the first byte above a blank at 7, so the width
    // becomes 6; a tab counts with the blanks. Without a blank `i` starts at 0, and Mid raises
    // error 5 for that position.
    if (Mid(line, i, 1) > " ") break;
    ++i;
  }
  elotaghossz_ = i - 1;
}

void Run::LogNumberLines(const std::string& line) {
  NumberTextBuffer number;
  switch (id_.number_lines) {
    case NumberLines::kStandard:
      Log("A megvizsgalt sor szama: ", number.Format(sor_));
      Log(line);
      break;
    case NumberLines::kMainStage:
    case NumberLines::kMainStageInput:
      Log("   ");
      Log("Sor szama: ", number.Format(sor_));
      Log(line);
      if (id_.number_lines == NumberLines::kMainStageInput) {
        // Asked after the line has been taken, so the last record shows -1: three records give 0,
        // 0, -1. The test may refill the buffer but consumes no byte of the input.
        Log("A fajlvege mutato erteke: ", number.Format(reader_->AtEnd() ? -1 : 0));
      }
      break;
    case NumberLines::kNone:
      break;
    case NumberLines::kNumberOnly:
      Log("A megvizsgalt sor szama: ", number.Format(sor_));
      break;
    case NumberLines::kAlloy:
      Log("A beolvasott sor szama: ", number.Format(sor_));
      break;
  }
}

void Run::SetUpAndRunRules() {
  switch (id_.setup) {
    case Setup::kStandard:
      location_ = "Sorelemzes";
      // Cleaned before it is logged, so this log line can differ from the raw line logged earlier.
      SorTisztitas(record_.sor);
      Log("Az elemzendo sor: ", record_.sor);
      break;
    case Setup::kNoCleanup:
      location_ = "Sorelemzes";
      Log("Az elemzendo sor: ", record_.sor);
      break;
    case Setup::kLogOnly:
      Log("Az elemzendo sor: ", record_.sor);
      break;
    case Setup::kMainStage:
    case Setup::kNone:
      break;
  }
  rules_.record(*this, record_);
}

void Run::LoopTail() {
  switch (id_.loop_tail) {
    case LoopTail::kStandard:
      Megszakito();
      BillentyuFigyeles();
      break;
    case LoopTail::kMainStage:
      Megszakito();
      break;
    case LoopTail::kAlloy:
      location_ = "UjSor";
      Megszakito();
      location_ = "UjSor a megszakito szubrutin utan. Visszaugras a beolvasas elejere.";
      BillentyuFigyeles();
      // This text is still in force when the loop starts its next round, so a read error there is
      // reported under it.
      location_ = "Visszaugras a ciklus elejere (LOOP)";
      break;
  }
}

void Run::Megszakito() {
  // The alloy stage keeps the location text its loop tail set.
  if (id_.loop_tail != LoopTail::kAlloy) location_ = kMegszakitoLocation;
  platform::CheckStopSignal();
  if (!console_.PollKey(key_)) return;
  // The whole key must equal "0"; a two-byte extended key whose second byte is 0 does not match.
  if (!id_.stops_only_for_zero || key_ == "0") throw RunEnd{RunEnd::Kind::kInterrupted};
  // Any other key is passed over; a second one waiting ends the run.
  BillentyuFigyeles();
}

void Run::BemenetVege() {
  // What the records wrote reaches the files before the screen moves on, so
  // that a write that fails is reported before anything of the ending shows.
  ThrowOnFailure(out_.Flush());
  if (id_.end_of_input != EndOfInput::kAlloy) console_.EndLine();
  // These lines go out with the flush in Execute, where a failure turns the normal ending into an
  // error report.
  switch (id_.end_of_input) {
    case EndOfInput::kStandard:
      Log("Nincs tobb beolvasando sor.");
      break;
    case EndOfInput::kWithCount:
      Log("Beolvasott sorok szama: ", NumberText(sor_));
      Log("Nincs tobb beolvasando sor.");
      break;
    case EndOfInput::kAlloy:
      Log("Elfogyott a fajl.");
      break;
  }
}

void Run::ZaroBlokk(bool megszakitva) {
  if (megszakitva) {
    console_.EndLine();
    PrintLine(Join("A program futasat megszakitottad. Az utolso feldolgozott sor szama: ",
                   NumberText(sor_)));
    PrintLine("Ird fel ezt a szamot! Legkozelebb a kovetkezo sorral kezdjuk a feldolgozast.");
  }
  PrintLine("A program sikeresen lefutott.");
  PrintLine(Join(id_.summary_article ? "A feldolgozott tetelek allomanya: "
                                     : "Feldolgozott tetelek allomanya: ",
                 kOkFile));
  PrintLine(Join("A problematikus tetelek allomanya: ", id_.tovabb_file));
  PrintLine(Join("A naplofajl: ", id_.naplo_file));
  console_.EndLine();
  console_.EndLine();
}

// Shows `location_` and `sor_` as the failing step left them, so nothing between the throw and
// this call may change them, except to name a failed write.
void Run::HibaKezelo(int error) {
  PrintLine(Join("Hiba! Szama:", NumberText(error)));
  PrintLine(Join("Helye: ", location_));
  if (const AlloyWorkingValues* v = rules_.alloy_values) {
    PrintLine(Join("Sor$: ", record_.sor));
    PrintLine(Join("Jelzet$: ", v->jelzet));
    PrintLine(Join("Szoveg$: ", v->szoveg));
    PrintLine(Join("Maradek$: ", v->maradek));
    PrintLine(Join("ap =", NumberText(v->ap)));
    PrintLine(Join("apsz =", NumberText(v->apsz)));
    PrintLine(Join("kar =", NumberText(v->kar)));
    PrintLine(Join("A legutoljara beolvasott sor szama: ", NumberText(sor_)));
    // The same string as `Sor$` above: the whole line before the split, afterwards what the split,
    // the cleanup and the rules have left of it.
    PrintLine(Join("A legutoljara beolvasott sor: ", record_.sor));
    PrintLine(Join("elem =", NumberText(v->elem)));
  } else {
    PrintLine(Join("A legutoljara beolvasott sor szama: ", NumberText(sor_)));
  }
}

void Run::VegsoBlokk() {
  console_.EndLine();
  console_.Print(kPrompt);
  console_.Flush();
  console_.ReadLine();
  // Input that is not a terminal echoes no line end behind the prompt, so it is printed here.
  if (!console_.InputIsTerminal()) console_.EndLine();
  console_.EndLine();
  console_.Flush();
}

int Run::Execute() {
  console_.Open();
  keys_may_come_ = console_.KeysMayCome();
  Ending ending = Ending::kEndOfInput;
  int error = 0;
  try {
    Start();
    RecordLoop();
  } catch (const RunEnd& end) {
    switch (end.kind) {
      case RunEnd::Kind::kError:
        ending = Ending::kError;
        error = end.error;
        break;
      case RunEnd::Kind::kKeyStop:
        ending = Ending::kKeyStop;
        break;
      case RunEnd::Kind::kInterrupted:
        ending = Ending::kInterrupted;
        break;
      case RunEnd::Kind::kEmptyLine:
        ending = Ending::kEmptyLine;
        break;
    }
  } catch (const std::bad_alloc&) {
    ending = Ending::kError;
    error = kOutOfMemory;
  }

  // Every line written so far reaches its file before the ending shows; a
  // write that fails now turns the ending into the error report of that write.
  if (auto failure = out_.Flush()) {
    ending = Ending::kError;
    error = failure->error_number;
    location_ = failure->location;
    sor_ = failure->sor;
  }
  // At the end of the input RecordLoop has already forced the last count, ahead of the ending's
  // lines.
  if (ending != Ending::kEndOfInput) ShowProgress(true);

  switch (ending) {
    case Ending::kEndOfInput:
    case Ending::kEmptyLine:
      out_.Close();
      ZaroBlokk(false);
      break;
    case Ending::kInterrupted:
      out_.Close();
      ZaroBlokk(true);
      break;
    case Ending::kKeyStop:
      break;
    case Ending::kError:
      HibaKezelo(error);
      break;
  }
  VegsoBlokk();
  // The endings with a summary have closed the files before, so Close has to bear a second call.
  out_.Close();
  platform::Close(input_fd_);
  console_.Restore();
  return 0;
}

void StopHook(int) {
  if (g_run != nullptr) g_run->OnStopSignal();
}

}  // namespace

int RunStageProgram(int argc, char** argv, const ProgramIdentity& identity,
                    const StageRules& rules) {
  long kezdosor = 0;
  if (!ParseStartLine(argc, argv, kezdosor)) {
    std::fprintf(stderr,
                 "Hasznalat: %.*s [kezdosor]  (a kezdosor 1 vagy nagyobb egesz szam: az elso "
                 "feldolgozando sor szama)\n",
                 static_cast<int>(identity.name.size()), identity.name.data());
    return 2;
  }
  platform::InstallStopSignals();
  Run run(identity, rules, kezdosor);
  // Set before the hook is installed, so the hook finds the run at once, and cleared below before
  // `run` is destroyed, so that a late signal meets null instead of a dead object.
  g_run = &run;
  platform::SetStopHook(StopHook);
  int status = run.Execute();
  g_run = nullptr;
  return status;
}

}  // namespace stage
