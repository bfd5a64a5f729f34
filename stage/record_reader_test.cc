/*
 * Feeds byte strings to a RecordReader through an unnamed temporary file and compares the lines it
 * delivers, covering line ends, the 1Ah end mark and the cut at 255 bytes.
 */
#include "stage/record_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace stage {
namespace {

// Every record line the reader delivers from `bytes`.
std::vector<std::string> ReadAll(const std::string& bytes) {
  FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  // The reader works on the descriptor, past stdio's buffer, so the bytes must be flushed and the
  // offset set back to 0 before it starts.
  std::fflush(file);
  std::rewind(file);
  RecordReader reader(fileno(file));
  std::vector<std::string> lines;
  std::string line;
  // AtEnd is asked before each read, so empty input gives no line at all instead of one empty
  // line.
  while (!reader.AtEnd()) {
    reader.ReadLine(line);
    lines.push_back(line);
  }
  std::fclose(file);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(RecordReader, LineEnds) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  const std::string a255(255, 'a');
  const std::string b45(45, 'b');
  const Case cases[] = {
      {"CR LF", "0001 1\r\n0002 2\r\n", {"0001 1", "0002 2"}},
      {"CR LF LF is one line end", "x\r\n\ny\r\n", {"x", "y"}},
      {"CR CR LF gives an empty line", "x\r\r\ny\r\n", {"x", "", "y"}},
      {"CR alone", "x\ry\r", {"x", "y"}},
      {"LF alone is a byte of the line", "x\ny\nz\n", {"x\ny\nz\n"}},
      {"CR right after an ordinary LF stays", "x\n\ry\rz", {"x\n\ry", "z"}},
      {"last line without CR", "x\r\ny", {"x", "y"}},
      {"1Ah ends the input", "x\r\ny\x1az\r\n", {"x", "y"}},
      {"1Ah at a line start", "x\r\n\x1ay\r\n", {"x"}},
      {"empty input", "", {}},
      {"only 1Ah", "\x1a\x1a", {}},
      {"only CRs", "\r\r\r", {"", "", ""}},
      {"only LFs", "\n\n\n", {"\n\n\n"}},
      {"NUL and high bytes are ordinary",
       std::string("a\0\xf3\r\n", 5),
       {std::string("a\0\xf3", 3)}},
      {"255 bytes and CR LF are one line", a255 + "\r\nz\r\n", {a255, "z"}},
      {"510 bytes and CR LF are two lines", a255 + a255 + "\r\n", {a255, a255}},
      {"a longer line goes on after the 255th byte", a255 + b45 + "\r\n", {a255, b45}},
      {"LF, CR after it and LF stay in the line", a255 + "\n\r\n", {a255, "\n\r\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.what;
}

TEST(RecordReader, AtEndIsTrueRightAfterTheLastLine) {
  FILE* file = std::tmpfile();
  std::fputs("a\r\nb\r\n\n\x1a", file);
  std::rewind(file);
  RecordReader reader(fileno(file));
  std::string line;
  reader.ReadLine(line);
  EXPECT_FALSE(reader.AtEnd());
  // This read also skips both LFs behind b's CR, which leaves 1Ah as the next byte, so AtEnd holds
  // without a further read.
  reader.ReadLine(line);
  EXPECT_EQ(line, "b");
  EXPECT_TRUE(reader.AtEnd());
  std::fclose(file);
}

TEST(RecordReader, HugeLineComesInBoundedPieces) {
  std::string bytes(1'000'000, '7');
  auto lines = ReadAll(bytes + "\r\n");
  // Rounds up: 3921 full pieces hold 999,855 bytes and the remaining 145 make piece 3922. The
  // reader's buffer of 65,536 bytes is 257 pieces and one byte, so some pieces span a refill.
  ASSERT_EQ(lines.size(), (1'000'000 + 254) / 255);
  for (size_t i = 0; i + 1 < lines.size(); ++i) ASSERT_EQ(lines[i].size(), 255u);
  EXPECT_EQ(lines.back().size(), 1'000'000 % 255);
}

}  // namespace
}  // namespace stage
