// What the end of a frame costs when the save has changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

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

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Five seconds of frames at sixty a second, of which every first or tenth changes the save (the busiest play, and a
/// busy one): what such a frame's commit costs on the clock, and the processor time of the store's other thread,
/// which folds the log.
void StoreCommitsAtTheFramesPace(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kFrames = 300;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  const std::size_t size = state.range(0) << 10;
  const int framesACommit = static_cast<int>(state.range(1));
  std::vector<double> commits;
  double folding = 0;
  for ([[maybe_unused]] auto _ : state) {
    const TemporaryFolder folder;
    KeyValueStore store;
    if (const auto problem = store.Open(folder.Path())) return state.SkipWithError(problem->c_str());
    const double process = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    Clock::time_point next = Clock::now();
    for (int frame = 0; frame < kFrames; frame += framesACommit) {
      store.SetText("SaveUserData", std::string(size + frame % 2, static_cast<char>('a' + frame % 26)));
      const Clock::time_point start = Clock::now();
      store.Flush();
      commits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_until(next += kFrame * framesACommit);
    }
    folding += (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - process) - (Milliseconds(CLOCK_THREAD_CPUTIME_ID) - thread);
  }
  std::ranges::sort(commits);
  const auto at = [&](double share) { return commits[static_cast<size_t>(share * (commits.size() - 1))]; };
  state.counters["commit median ms"] = at(0.5);
  state.counters["commit p99 ms"] = at(0.99);
  state.counters["commit max ms"] = commits.back();
  state.counters["folding ms a second"] = folding / (static_cast<double>(state.iterations()) * kFrames / 60.0);
}
BENCHMARK(StoreCommitsAtTheFramesPace)
    ->ArgNames({"KB", "frames a commit"})
    ->Args({100, 1})
    ->Args({100, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
