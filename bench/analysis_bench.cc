// The main stage's analysis of one notation in memory, without files or a
// terminal: the time of the rules alone, for a handful of notations.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/counting_context.h"
#include "main_stage/analysis.h"
#include "stage/run_end.h"

namespace {

constexpr const char* kNotations[] = {
    "681.3:5",
    "621.39.001.2(439)\"1990\"(075)",
    "811.511.141=111(430+439)",
    "372.8(075)",
    "616.1-053.2",
    "821.511.141-31(02.053.2)",
    "94(439)",
    "Kovacs, J.",
    "330.1(4-11)-05:338(439=945.11)",
};

void BM_Sorelemzes(benchmark::State& state, std::string notation) {
  bench::CountingContext ctx(true);
  stage::Record record;
  for (auto _ : state) {
    record.elotag = "00000001  ";
    record.sor = notation;
    try {
      main_stage::Sorelemzes(ctx, record);
    } catch (const stage::RunEnd&) {
      state.SkipWithError("the analysis ended the run");
      break;
    }
    benchmark::DoNotOptimize(ctx.bytes);
  }
  state.SetItemsProcessed(state.iterations());
}

int Register() {
  for (const char* notation : kNotations) {
    benchmark::RegisterBenchmark((std::string("Sorelemzes/") + notation).c_str(), BM_Sorelemzes,
                                 std::string(notation));
  }
  return 0;
}
const int kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
