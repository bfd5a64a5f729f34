/*
 * Gathers the lines of the three output files in memory and writes them out in batches. RecordDone
 * decides at each record end whether a batch is due, Flush writes the files in enum order, and
 * FailAt brings all three back to one common stopping point when a write fails. The line table
 * ties the buffers together: it keeps the order in which lines were appended across the files.
 */
#include "stage/output_files.h"

#include <time.h>

#include <cerrno>

#include "platform/files.h"
#include "stage/run_end.h"

namespace stage {

namespace {

constexpr size_t kFlushBytes = 256 * 1024;
constexpr size_t kFlushLines = 8192;
constexpr int64_t kFlushIntervalNs = 100'000'000;

int64_t MonotonicNs() {
  struct timespec now = {};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Running out of space, quota or permitted file size all count as a full disk; other errors become
// a device error.
int ErrorNumberFor(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    default:
      return kDeviceIoError;
  }
}

}  // namespace

OutputFiles::OutputFiles() : last_flush_ns_(MonotonicNs()) {}

void OutputFiles::Buffer::Reserve(size_t wanted) {
  // Doubling keeps repeated appends cheap: from empty, 200000 wanted bytes go 65536, 131072,
  // 262144.
  size_t grown = capacity == 0 ? 64 * 1024 : capacity;
  while (grown < wanted) grown *= 2;
  auto bigger = std::make_unique<char[]>(grown);
  // An empty buffer may have no storage yet, and memcpy must not be given a null pointer.
  if (size != 0) std::memcpy(bigger.get(), data.get(), size);
  data = std::move(bigger);
  capacity = grown;
}

void OutputFiles::GrowLines() {
  size_t grown = line_capacity_ == 0 ? kFlushLines + 256 : line_capacity_ * 2;
  auto bigger = std::make_unique<Line[]>(grown);
  for (size_t i = 0; i < line_count_; ++i) bigger[i] = lines_[i];
  lines_ = std::move(bigger);
  line_capacity_ = grown;
}

std::optional<OutputFiles::Failure> OutputFiles::RecordDone() {
  const size_t pending = pending_[0].size + pending_[1].size + pending_[2].size;
  if (pending >= kFlushBytes || line_count_ >= kFlushLines) return Flush();
  // With nothing gathered the clock need not be read.
  if (line_count_ == 0) return std::nullopt;
  if (MonotonicNs() - last_flush_ns_ >= kFlushIntervalNs) return Flush();
  return std::nullopt;
}

std::optional<OutputFiles::Failure> OutputFiles::Flush() {
  // The failure is handed out once, by the call that met it; later calls, Close included, return
  // nothing.
  if (failed_) return std::nullopt;
  last_flush_ns_ = MonotonicNs();
  size_t lengths[3] = {pending_[0].size, pending_[1].size, pending_[2].size};
  for (size_t f = 0; f < 3; ++f) {
    if (lengths[f] == 0) continue;
    platform::WriteResult result = platform::WriteAll(fd_[f], pending_[f].data.get(), lengths[f]);
    if (result.error != 0) return FailAt(f, result.written, result.error, lengths);
  }
  // The totals move only after all three writes succeed, so FailAt still sees the offsets from
  // before this batch.
  for (size_t f = 0; f < 3; ++f) {
    flushed_[f] += lengths[f];
    pending_[f].size = 0;
  }
  line_count_ = 0;
  return std::nullopt;
}

std::optional<OutputFiles::Failure> OutputFiles::FailAt(size_t failing_file, size_t written,
                                                        int error, const size_t* lengths) {
  failed_ = true;
  // The first line of the failing file that did not get out whole is where
  // the run stopped; every line written after it, in any file, never was.
  uint64_t stop_offset = flushed_[failing_file] + written;
  size_t stop = 0;
  while (stop < line_count_ &&
         !(lines_[stop].file == failing_file && lines_[stop].end > stop_offset)) {
    ++stop;
  }
  uint64_t keep[3] = {flushed_[0], flushed_[1], flushed_[2]};
  // Lines log to 30, OK to 20, log to 60, OK to 40, with the log failing at 50: the stop is the
  // third line, so OK keeps 20 bytes and loses 20.
  for (size_t i = 0; i < stop; ++i) keep[lines_[i].file] = lines_[i].end;
  for (size_t f = 0; f < 3; ++f) {
    if (f == failing_file) continue;
    size_t wanted = static_cast<size_t>(keep[f] - flushed_[f]);
    if (f < failing_file) {
      // Already handed over in full: take back what came after the stop.
      if (lengths[f] > wanted) platform::CutBack(fd_[f], lengths[f] - wanted);
    } else if (wanted > 0) {
      // Files after the failing one have not been written in this batch, so they still need their
      // lines from before the stop.
      platform::WriteAll(fd_[f], pending_[f].data.get(), wanted);
    }
  }
  const Line& at = lines_[stop < line_count_ ? stop : line_count_ - 1];
  return Failure{ErrorNumberFor(error), {at.location_data, at.location_size}, at.sor};
}

std::optional<OutputFiles::Failure> OutputFiles::Close() {
  std::optional<Failure> failure = Flush();
  for (int& fd : fd_) {
    platform::Close(fd);
    fd = -1;
  }
  return failure;
}

}  // namespace stage
