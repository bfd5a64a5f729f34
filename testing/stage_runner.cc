/*
 * Runs built programs in a temporary directory and gathers what they leave, with helpers that
 * build inputs and expected texts. RunStage hands a single name to RunPrograms, which writes the
 * inputs, spawns the programs in turn and reads the results into a StageRun before RemoveTree
 * deletes the directory. The programs share that directory, so files left by one are there for the
 * next. NormaliseLog, Lines and ItemsOf prepare CR LF texts for comparison.
 */
#include "testing/stage_runner.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testing_support {

namespace {

// A file that cannot be opened yields an empty string, not an error.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Deletes depth first, since rmdir only removes an empty directory. Failures are ignored, so a
// missing path does nothing.
void RemoveTree(const std::string& path) {
  if (DIR* dir = opendir(path.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      std::string child = path + "/" + name;
      struct stat info = {};
      // lstat does not follow links, so a link to a directory is itself unlinked and the contents
      // of its target stay.
      if (lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        RemoveTree(child);
      } else {
        unlink(child.c_str());
      }
    }
    closedir(dir);
  }
  rmdir(path.c_str());
}

std::string ProgramPath(std::string_view program) {
  return std::string(ZORV_BIN_DIR) + "/" + std::string(program);
}

std::string StageRun::File(const std::string& name) const {
  auto it = files.find(name);
  return it == files.end() ? "<missing>" : it->second;
}

StageRun RunStage(std::string_view program, const Files& files, const RunOptions& options) {
  return RunPrograms({std::string(program)}, files, options);
}

std::vector<std::string> Chain(bool input_variant) {
  return {input_variant ? "fomodul_input" : "fomodul",
          "tantargyi",
          "irodalmi",
          "tortenelmi",
          "honismereti",
          "szakfoiskolai",
          "szakeletrajzi",
          "oslenytani",
          "olvasoi",
          "otvozet"};
}

// Pads to two digits: i = 0 gives "R01  " and i = 9 gives "R10  ". From i = 99 the number has
// three digits and the field grows by one character.
std::string NumberedIdentifier(size_t i) {
  std::string n = std::to_string(i + 1);
  if (n.size() < 2) n.insert(0, "0");
  return "R" + n + "  ";
}

std::vector<std::string> ItemsOf(std::string_view file, std::string_view id) {
  std::vector<std::string> items;
  for (const std::string& line : Lines(file)) {
    // A line shorter than the id compares unequal and is skipped; an empty id matches every line.
    if (line.compare(0, id.size(), id) == 0) items.push_back(line.substr(id.size()));
  }
  return items;
}

StageRun RunPrograms(const std::vector<std::string>& programs, const Files& files,
                     const RunOptions& options) {
  char pattern[] = "/tmp/stage_run_XXXXXX";
  char* made = mkdtemp(pattern);
  if (made == nullptr) throw std::runtime_error("mkdtemp failed");
  std::string dir = made;
  for (const auto& [name, bytes] : files) WriteWholeFile(dir + "/" + name, bytes);
  for (const auto& name : options.directories) mkdir((dir + "/" + name).c_str(), 0755);
  for (const auto& [name, target] : options.links) {
    if (symlink(target.c_str(), (dir + "/" + name).c_str()) != 0) {
      throw std::runtime_error("symlink failed");
    }
  }
  for (const auto& name : options.read_only) chmod((dir + "/" + name).c_str(), 0444);
  WriteWholeFile(dir + "/.keys", options.keys);

  std::string keys = dir + "/.keys", out = dir + "/.screen", err = dir + "/.errors";
  int status = 0;
  int first_failure = 0;
  for (int time = 0; time < options.times; ++time) {
    for (const std::string& program : programs) {
      std::string path = ProgramPath(program);
      std::vector<std::string> arg_strings = {path};
      arg_strings.insert(arg_strings.end(), options.args.begin(), options.args.end());
      std::vector<char*> argv;
      // argv points into arg_strings, which must stay unchanged until the spawn is done.
      for (auto& arg : arg_strings) argv.push_back(arg.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      // Each spawn reopens the key file from its start and truncates the screen and error files,
      // so every program gets the same keys and only the last one's output remains.
      posix_spawn_file_actions_addopen(&actions, 0, keys.c_str(), O_RDONLY, 0);
      posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
      posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
      // The program works in the current directory: spawn it through a shell-free
      // chdir by changing ours for the moment of the spawn.
      char previous[4096];
      // The child inherits this directory. It belongs to the whole process, so relative paths used
      // by other threads would resolve elsewhere during the spawn.
      if (getcwd(previous, sizeof previous) == nullptr) throw std::runtime_error("getcwd failed");
      if (chdir(dir.c_str()) != 0) throw std::runtime_error("chdir failed");
      pid_t pid = 0;
      int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
      if (chdir(previous) != 0) throw std::runtime_error("chdir back failed");
      posix_spawn_file_actions_destroy(&actions);
      // Checked only after the change back, so that a failed start does not leave the caller in
      // the temporary directory.
      if (spawned != 0) throw std::runtime_error("cannot start " + path);
      waitpid(pid, &status, 0);
      // Keeps the raw wait status, which also covers an end by signal. A failure does not stop the
      // sequence: with exit codes 0, 2, 0 the third program still runs and exit_status becomes 2.
      if (first_failure == 0 && status != 0) first_failure = status;
    }
  }

  StageRun run;
  if (first_failure != 0) status = first_failure;
  // After an end by signal, exit_status keeps its -1.
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.screen = ReadWholeFile(out);
  run.errors = ReadWholeFile(err);
  for (const auto& name : options.read_only) chmod((dir + "/" + name).c_str(), 0644);
  if (DIR* listing = opendir(dir.c_str())) {
    while (dirent* entry = readdir(listing)) {
      std::string name = entry->d_name;
      // Skips ".", ".." and the runner's own .keys, .screen and .errors; a dot file written by a
      // program is not reported either.
      if (name.empty() || name[0] == '.') continue;
      struct stat info = {};
      std::string full = dir + "/" + name;
      // Links and directories are not regular files to lstat, so they are absent from run.files.
      if (lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        run.files[name] = ReadWholeFile(full);
      }
    }
    closedir(listing);
  }
  RemoveTree(dir);
  return run;
}

std::string DomainStartScreen(std::string_view title_line) {
  return "\n" + std::string(title_line) +
         "\n\n\nMegkezdodik a sorok beolvasasa. Ezt a 0 gomb lenyomasaval lehet megszakitani.\n\n";
}

std::string DomainSummary(int stage) {
  const std::string n = std::to_string(stage);
  return std::string("\nA program sikeresen lefutott.\n") +
         (stage >= 8 ? "A feldolgozott tetelek allomanya: OK.TXT\n"
                     : "Feldolgozott tetelek allomanya: OK.TXT\n") +
         "A problematikus tetelek allomanya: TOVABB" + n + ".TXT\nA naplofajl: NAPLO" + n +
         ".TXT\n\n\n";
}

std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

namespace {

// True when `line` is a run header's date line: 12-21-2026 - 13:49:16.
bool IsDateLine(std::string_view line) {
  constexpr std::string_view kShape = "00-00-0000 - 00:00:00";
  if (line.size() != kShape.size()) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    bool digit = line[i] >= '0' && line[i] <= '9';
    // A 0 in the shape stands for any digit and other characters must match exactly. Ranges are
    // not checked: 99-99-9999 - 99:99:99 passes too.
    if (kShape[i] == '0' ? !digit : line[i] != kShape[i]) return false;
  }
  return true;
}

}  // namespace

std::string NormaliseLog(std::string_view log) {
  std::string out;
  out.reserve(log.size());
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find("\r\n", start);
    size_t line_end = end == std::string_view::npos ? log.size() : end;
    std::string_view line = log.substr(start, line_end - start);
    out.append(IsDateLine(line) ? std::string_view("<date>") : line);
    // Text after the last CR LF is kept without adding one, so the log's ending is preserved.
    if (end == std::string_view::npos) break;
    out.append("\r\n");
    start = end + 2;
  }
  return out;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A closing CR LF adds no empty line: "a\r\nb\r\n" and "a\r\nb" both give two lines.
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace testing_support
