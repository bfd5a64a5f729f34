// Runs a built stage program end to end: in a fresh temporary directory that
// holds the given files, with the given bytes as its standard input (the
// keys), and returns its standard output and every file of the directory.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Files = std::map<std::string, std::string>;

// The domain stages' label lines and the screen's last lines after every run.
inline constexpr char kFeldolgozva[] = "FELDOLGOZVA! A feldolgozott tetelekhez irva: ";
inline constexpr char kProblematikus[] =
    "PROBLEMATIKUS! A tovabbi feldolgozast igenylo telekhez irva: ";
inline constexpr char kPromptEnd[] = "\nNyomj meg egy billentyut a kilepeshez!\n\n";

// A domain stage's screen from its title line (leading blanks included) to
// the empty line below the start message.
std::string DomainStartScreen(std::string_view title_line);

// The closing summary of domain stage `stage` after the end of its input:
// the empty line, the success line, the three file lines, two empty lines.
// Stages 8 to 10 say "A feldolgozott tetelek allomanya: ".
std::string DomainSummary(int stage);

struct StageRun {
  std::string screen;  // standard output
  std::string errors;  // standard error
  Files files;         // every file in the directory after the run
  int exit_status = -1;
  int signal = 0;  // the signal that ended it, if any

  // The file's bytes, or "<missing>" when the run left no such file.
  std::string File(const std::string& name) const;
  bool Has(const std::string& name) const { return files.count(name) != 0; }
};

struct RunOptions {
  std::string keys = {};               // standard input
  std::vector<std::string> args = {};  // command-line arguments
  // Symbolic links to make in the directory before the run: name -> target.
  std::map<std::string, std::string> links = {};
  // Files to make read-only (no write permission at all) before the run.
  std::vector<std::string> read_only = {};
  // Directories to make before the run.
  std::vector<std::string> directories = {};
  // How many times to run the program, one run after the other, in the same
  // directory with the same keys; the screen is that of the last run.
  int times = 1;
};

// `program` is the name of a built program (fomodul, otvozet, ...).
StageRun RunStage(std::string_view program, const Files& files, const RunOptions& options = {});

// Runs the programs one after the other in one directory (each with the same
// keys and arguments; `options.times` repeats the whole sequence). The screen
// is that of the last program; `exit_status` the first that was not 0, if any.
StageRun RunPrograms(const std::vector<std::string>& programs, const Files& files,
                     const RunOptions& options = {});

// The chain in pipeline order: fomodul (or fomodul_input) and the nine
// domain stages.
std::vector<std::string> Chain(bool input_variant = false);

// The identifier field "R01  ", "R02  ", ... of the i-th record (from 0), for
// inputs whose items are checked record by record.
std::string NumberedIdentifier(size_t i);

// The lines of a CR LF file that begin with `id`, without it.
std::vector<std::string> ItemsOf(std::string_view file, std::string_view id);

// Joins lines, each followed by CR LF: the layout of every file the stages write.
std::string CrLf(std::initializer_list<std::string_view> lines);
std::string CrLf(const std::vector<std::string>& lines);

// Replaces every date line of a log's run headers with "<date>".
std::string NormaliseLog(std::string_view log);

// Splits a file written with CR LF into its lines (without the CR LF).
std::vector<std::string> Lines(std::string_view text);

// Removes a directory and everything below it.
void RemoveTree(const std::string& path);

// The path of a built program.
std::string ProgramPath(std::string_view program);

}  // namespace testing_support
