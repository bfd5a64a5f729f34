// Writes N record lines of the main stage's input to standard output: an
// 8-digit identifier, two blanks, a notation, CR LF. The notations are put
// together from parts seen in real catalogues (main-table numbers, their
// subdivisions and relations) and include, in a fixed share, notations that
// the main stage hands on to each domain stage. The same N and seed always
// give the same bytes.
//
//   zorv_generate_records N [seed]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// splitmix64: small, fast and the same on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // A whole number from 0 to n - 1.
  size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }
  template <size_t N>
  std::string_view Pick(const std::string_view (&list)[N]) {
    return list[Below(N)];
  }

 private:
  uint64_t state_;
};

// Main-table numbers that the main stage finishes itself.
constexpr std::string_view kMainNumbers[] = {
    "681.3", "621.39", "51", "330.1",   "54",    "811.511.141", "316.4", "004.42", "159.9", "621.3",
    "338",   "5",      "53", "796.332", "025.4", "34",          "61",    "614.8",  "821",   "63",
    "657.1", "519.2",  "72", "78",      "911.3", "32",          "37",    "301",    "502.1", "663.2",
};

// Subdivisions and relations that may follow a main-table number.
constexpr std::string_view kSubdivisions[] = {
    "(439)",   "(430+439)",  "(4-11)",     "(439=945.11)", "(075)",    "(075.8)",
    "(083.1)", "(03)",       "=111",       "=945.11",      "\"1990\"", "\"19\"",
    "-05",     ".001",       ".000.5",     "(=945.11)",    ":5",       ":681.3",
    "+338",    "(439)(075)", "(02.053.2)", "(05.053.6)",
};

// Notations that the main stage hands on, whole or in their first element,
// and that a domain stage then takes up.
constexpr std::string_view kDomainNotations[] = {
    // school subjects
    "372.851",
    "372.85121",
    "372.8(075)",
    "372.862",
    // literary genres
    "821.511.141-31",
    "894.511-32",
    "82-324",
    "821.111-31",
    "821.111-31.09",
    // history
    "943.9",
    "943.9-05",
    "937.1/.3",
    "938",
    "940.1",
    "940.53/.54",
    "943.9(075)",
    // local studies
    "908.439.1",
    "908.4",
    // vocational colleges
    "378.66213",
    "378.6621",
    // professional biographies
    "92.621.3",
    "92.6213",
    "92.5:37",
    // palaeontology
    "561.1",
    "562.32",
    "569.9",
    "562.05",
    "565.02.07",
    // reader categories
    "821.511.141(02.053.2)",
    "(02.07.053.2)",
    "(05.053.6)",
    // alloys
    "669.71'721",
    "669.3'71'721'4",
    "669.715",
    "669.1.04",
    "669.018.5",
    "669.71'721.04",
    // handed on by the main stage, taken by no domain stage
    "616.1-053.2",
    "621.3-11",
    "-034.5",
};

constexpr std::string_view kNames[] = {
    "Kovacs, J.", "Petofi Sandor", "Bartok B.", "Szechenyi, I.", "Ady E.",
};

std::string Notation(Random& random) {
  size_t kind = random.Below(100);
  if (kind < 25) return std::string(random.Pick(kDomainNotations));
  if (kind < 28) return std::string(random.Pick(kNames));
  std::string notation(random.Pick(kMainNumbers));
  size_t parts = random.Below(4);
  for (size_t i = 0; i < parts; ++i) notation += random.Pick(kSubdivisions);
  return notation;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s N [seed]\n", argv[0]);
    return 2;
  }
  char* end = nullptr;
  unsigned long long count = std::strtoull(argv[1], &end, 10);
  if (*end != '\0' || count > 99999999ULL) {
    std::fprintf(stderr, "N must be a whole number below 100000000\n");
    return 2;
  }
  uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
  Random random(seed);
  std::string out;
  out.reserve(1 << 20);
  char id[24];
  for (unsigned long long i = 1; i <= count; ++i) {
    std::snprintf(id, sizeof id, "%08llu  ", i);
    out += id;
    out += Notation(random);
    out += "\r\n";
    if (out.size() > (1 << 20) - 512) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
