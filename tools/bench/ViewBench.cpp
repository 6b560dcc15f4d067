// What the UI costs: reading the packages at launch, and building a view each time that its screen opens.
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/window/Engine.h"
#include "tests/support/TemporaryFolder.h"
#include "toolkit/Component.h"
#include "toolkit/Packages.h"
#include "toolkit/package/Library.h"

namespace {

void ReadUiPackages(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) ui::Library().Read(Assets::Root() / "ui");
}

void BuildView(benchmark::State& state, const char* item) {
  const TemporaryFolder folder;
  const Engine engine({.dataFolder = folder.Path(), .headless = true});
  ui::AddAllPackages();
  for ([[maybe_unused]] auto _ : state) {
    ui::CreateObject("InGameUI", item)->Dispose();
    FreeDestroyedObjects();
  }
}

BENCHMARK(ReadUiPackages)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildView, lobby, "CoverUI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildView, shop, "ShopUI")->Unit(benchmark::kMillisecond);

}  // namespace
