// What the end of a frame costs when the save has changed.
#include <benchmark/benchmark.h>

#include "engine/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

namespace {

void StoreCommit(benchmark::State& state) {
  const TemporaryFolder folder;
  KeyValueStore store;
  if (const auto problem = store.Open(folder.Path())) return state.SkipWithError(problem->c_str());

  // An edit that changes the save's length moves every byte after it, so all its pages are written.
  const std::size_t size = state.range(0) << 10;
  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    ++frame;
    store.SetText("SaveUserData", std::string(size + frame % 2, static_cast<char>('a' + frame % 26)));
    store.Flush();
  }
}
BENCHMARK(StoreCommit)->ArgName("KB")->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
