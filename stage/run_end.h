// The one way a run ends before its input is used up: thrown where the run
// ends (a key at a poll, a run-time error) and caught once, by the run loop,
// which then shows the matching ending.
#pragma once

namespace stage {

// Run-time error numbers. 5, 53, 61 and 75 are the system's own; the others
// name the remaining failures of files and memory.
enum ErrorNumber : int {
  kIllegalFunctionCall = 5,  // a string operation given a negative count,
                             // a position below 1, or the code of ""
  kOutOfMemory = 7,
  kFileNotFound = 53,         // the input file does not exist
  kDeviceIoError = 57,        // any other read or write failure
  kDiskFull = 61,             // a write found the disk full
  kPathFileAccessError = 75,  // a file may not be opened
};

struct RunEnd {
  enum class Kind {
    kError,        // run-time error: the error report, then the prompt
    kKeyStop,      // a key at `BillentyuFigyeles`: straight to the prompt
    kInterrupted,  // the stopping key at `megszakito`: the closing summary
    kEmptyLine,    // the alloy stage's empty line: the closing summary
  };
  Kind kind;
  int error = 0;

  static RunEnd Error(int number) { return {Kind::kError, number}; }
  static RunEnd KeyStop() { return {Kind::kKeyStop, 0}; }
};

}  // namespace stage
