/*
 * Reads the text of all tables once, untimed, then times a fresh handler parsing it on each pass,
 * so that disk reads stay out of the figure.
 */
#include <benchmark/benchmark.h>

#include "config/tables/LocalDataHandler.h"
#include "engine/assets/Assets.h"
#include "kernel/ResPath.h"

/// What start-up and every restart spend on the tables once the files are in memory.
static void ParseAllTables(benchmark::State& state) {
  std::vector<std::string> files;
  size_t bytes = 0;
  for (const Table* table : LocalDataHandler::Instance().AllTables()) {
    bytes += files.emplace_back(Assets::ReadText(ResPath::GetJsonPath(table->Name()))).size();
  }

  for (auto _ : state) {
    LocalDataHandler handlers;
    // Paired with `files` by position, so AllTables must give the same order for every handler.
    const std::vector<Table*> tables = handlers.AllTables();
    for (size_t i = 0; i < tables.size(); ++i) {
      if (!tables[i]->Parse(files[i])) return state.SkipWithError("a table is faulty");
    }
  }
  state.SetLabel(fmt::format("{} KB; budget 50 ms", bytes / 1024));
}
BENCHMARK(ParseAllTables)->Unit(benchmark::kMillisecond);
