// The whole game on a headless engine at 720x1280, as the driver plays it: a frame of the lobby and of a busy battle,
// the opening of every screen, battles one after another, and what memory they leave behind.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/Boot.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/window/Engine.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/MasterUI.h"
#include "kernel/ui/ScreenRegistry.h"
#include "kernel/ui/UIModule.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// All threads' time, the software driver's included: what a frame costs whatever else the machine does.
double ProcessMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ResidentMegabytes() {
  size_t allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / 1048576.0;
}

/// A field of /proc/self/smaps_rollup, in MB.
double MappedMegabytes(std::string_view field) {
  std::ifstream rollup("/proc/self/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

/// Where the resident memory is: the textures the game holds on the graphics card (the software driver keeps them in
/// the process's memory), the heap as the allocator sees it, and what the heap gives back when trimmed.
void CountMemory(benchmark::State& state, Engine& engine, std::string_view when) {
  constexpr double kMegabyte = 1048576.0;
  const auto count = [&](std::string_view what, double megabytes) {
    state.counters[fmt::format("MB {} {}", what, when)] = megabytes;
  };
  const TextureMemory textures = engine.GraphicsMemory();
  count("atlas", textures.atlas / kMegabyte);
  count("pictures", textures.pictures / kMegabyte);
  count("targets", textures.targets / kMegabyte);
  count("spares", textures.spares / kMegabyte);
  const struct mallinfo2 heap = mallinfo2();
  count("heap used", (heap.uordblks + heap.hblkhd) / kMegabyte);
  count("heap free", heap.fordblks / kMegabyte);
  count("anonymous", MappedMegabytes("Anonymous"));
  count("files", MappedMegabytes("Rss") - MappedMegabytes("Anonymous"));
}

double Percentile(std::vector<double> values, int percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

/// The game booted as for a returning player, without the tutorial, and brought to a state by a driver script.
class Game {
 public:
  explicit Game(const std::string& setUp) {
    Console::SetPrintLevel(Console::Level::Off);
    engine.emplace(EngineOptions{.dataFolder = folder.Path(), .headless = true, .width = kWidth, .height = kHeight});
    Random::Seed(1);
    Time::SetVirtualWallClock(Driver::kDefaultNow);
    driver.emplace(*engine, printed);
    LaunchOptions options;
    options.settings = {{"IsGuidance", "false"}};
    BootGame(options);
    Drive(setUp);
  }

  ~Game() {
    driver.reset();
    engine.reset();
    Time::Reset();
    Console::SetPrintLevel(Console::Level::Warning);
  }

  void Drive(const std::string& script) {
    std::istringstream lines(script);
    driver->RunScript(lines, "bench");
  }

  Driver& GetDriver() { return *driver; }
  Engine& GetEngine() { return *engine; }

 private:
  const TemporaryFolder folder;
  std::ostringstream printed;
  std::optional<Engine> engine;
  std::optional<Driver> driver;
};

/// Stages 1 to 29 passed, heroes and castle at level 30, money to spend.
constexpr char kMiddlePlayer[] = "reach 10030\ntrain 30\ngrant Coin_200000\ngrant Gem_20000\nlobby\nwait 2\n";

/// Runs a measurement, reporting a failed script as the benchmark's error.
void Guarded(benchmark::State& state, const std::function<void()>& measure) {
  try {
    measure();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}

/// The game's own time of each frame, simulated and batched on the processor's thread, and, with the argument, its
/// whole time with the batch rasterised by the software driver and read back.
void MeasureFrames(benchmark::State& state, Game& game, int frames) {
  Engine& engine = game.GetEngine();
  std::vector<double> own, whole, wholeProcessor, rasterisedShare;
  for ([[maybe_unused]] auto _ : state) {
    for (int i = 0; i < frames; ++i) {
      const double start = WallMilliseconds(), startOwn = ThreadMilliseconds(), startAll = ProcessMilliseconds();
      game.GetDriver().Step();
      const double stepped = WallMilliseconds(), steppedAll = ProcessMilliseconds();
      engine.CountDrawing();
      own.push_back(ThreadMilliseconds() - startOwn);
      if (!state.range(0)) continue;
      const double rasterising = WallMilliseconds(), rasterisingAll = ProcessMilliseconds();
      benchmark::DoNotOptimize(engine.Capture());
      rasterisedShare.push_back(engine.LastFrame().rasterised);
      whole.push_back(stepped - start + WallMilliseconds() - rasterising);
      wholeProcessor.push_back(steppedAll - startAll + ProcessMilliseconds() - rasterisingAll);
    }
  }
  state.counters["own median ms"] = Percentile(own, 50);
  state.counters["own p99 ms"] = Percentile(own, 99);
  if (state.range(0)) {
    state.counters["whole median ms"] = Percentile(whole, 50);
    state.counters["whole p99 ms"] = Percentile(whole, 99);
    state.counters["processor median ms"] = Percentile(wholeProcessor, 50);
    state.counters["rasterised median share"] = Percentile(rasterisedShare, 50);
  }
  state.counters["draw calls"] = engine.CountDrawing().drawCalls;
}

void LobbyFrame(benchmark::State& state) {
  Guarded(state, [&] {
    Game game(kMiddlePlayer);
    MeasureFrames(state, game, 300);
  });
}
BENCHMARK(LobbyFrame)->ArgName("rasterised")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BusyBattleFrame(benchmark::State& state) {
  Guarded(state, [&] {
    Game game("reach 10060\ntrain 50\nstart main\nfight 9\n");
    MeasureFrames(state, game, 300);
  });
}
BENCHMARK(BusyBattleFrame)->ArgName("rasterised")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Wall time, the processor time of all threads, the software driver's included, and that of the game's own thread:
/// under load the first grows with the machine's other work, the others do not.
struct Cost {
  double wall = 0, processor = 0, own = 0;
  Cost operator+(const Cost& other) const { return {wall + other.wall, processor + other.processor, own + other.own}; }
  Cost operator-(const Cost& other) const { return {wall - other.wall, processor - other.processor, own - other.own}; }
};

Cost Measure(const std::function<void()>& work) {
  const double start = WallMilliseconds(), startProcessor = ProcessMilliseconds(), startOwn = ThreadMilliseconds();
  work();
  return {WallMilliseconds() - start, ProcessMilliseconds() - startProcessor, ThreadMilliseconds() - startOwn};
}

/// From the call that shows it to the end of the first frame that draws it; a screen that is up is hidden first.
Cost OpenScreen(Game& game, UILogicBase& screen) {
  if (screen.isShow) {
    screen.Hide();
    game.GetDriver().Step();
  }
  return Measure([&] {
    screen.Show();
    game.GetDriver().Step();
  });
}

/// What the first rasterising of a frame costs over the cheaper of the next two, which find its pictures decoded and
/// packed: a frame with nothing new to draw is where the graphics device makes its spare textures, which then are
/// neither the opening's cost nor the measure it is compared with. All are rasterised whole: the first opening's frame
/// differs from the last in most of its pixels.
Cost FirstPicturesCost(Game& game) {
  const auto rasterise = [&game] {
    game.GetEngine().RedrawWhole();
    return Measure([&game] { benchmark::DoNotOptimize(game.GetEngine().Capture()); });
  };
  const Cost first = rasterise(), second = rasterise(), third = rasterise();
  const Cost extra = first - Cost{std::min(second.wall, third.wall), std::min(second.processor, third.processor),
                                  std::min(second.own, third.own)};
  return {std::max(0.0, extra.wall), std::max(0.0, extra.processor), std::max(0.0, extra.own)};
}

/// Some screens shown by themselves leave the lobby unable to settle: then everything is hidden first.
/// The lobby is rasterised once, as the player saw it before the next screen opens.
void BackToLobby(Game& game, std::string_view after, std::vector<std::string>& failures) {
  try {
    game.Drive("lobby");
  } catch (const std::exception& error) {
    failures.push_back(fmt::format("the lobby after {} ({})", after, error.what()));
    MasterUI::Instance().UI_ALLHide();
    game.Drive("wait 1\nlobby");
  }
  game.GetEngine().Capture();
}

struct Opening {
  std::string_view name;
  double first, pictures, again, firstProcessor, firstOwn;
  /// Of the game's own thread, the showing and the first frame before it is rasterised: the views built.
  double buildingOwn;
};

/// Resident memory with the parts of it that the game can count, at a stage of the run.
void NoteMemory(benchmark::State& state, Game& game, std::string_view when) {
  state.counters[fmt::format("MB {}", when)] = ResidentMegabytes();
  CountMemory(state, game.GetEngine(), when);
}

/// Each screen's first opening, with the decoding and packing of its pictures, and the median of three more without.
/// A screen that cannot be opened by itself is named in `failures` and left out.
std::vector<Opening> OpenEachOnce(Game& game, const std::vector<std::string_view>& names,
                                  std::vector<std::string>& failures) {
  std::vector<Opening> openings;
  for (const std::string_view name : names) {
    const Ptr<UILogicBase> screen = UIModule::Instance()->GetUI(name);
    if (!screen) {
      failures.push_back(fmt::format("{} (not in the screen tree)", name));
      continue;
    }
    try {
      const Cost own = OpenScreen(game, *screen), pictures = FirstPicturesCost(game);
      std::vector<double> again;
      for (int i = 0; i < 3; ++i) again.push_back(OpenScreen(game, *screen).wall);
      const Cost first = own + pictures;
      openings.push_back({name, first.wall, pictures.wall, Percentile(again, 50), first.processor, first.own, own.own});
    } catch (const std::exception& error) {
      failures.push_back(fmt::format("{} ({})", name, error.what()));
    }
    BackToLobby(game, name, failures);
  }
  return openings;
}

void ReportOpenings(benchmark::State& state, std::vector<Opening> openings, const std::vector<std::string>& failures) {
  std::ranges::sort(openings, std::greater{}, &Opening::first);
  std::string slowest;
  for (size_t i = 0; i < std::min<size_t>(10, openings.size()); ++i)
    slowest += fmt::format("{}{} {:.1f} ({:.1f} pictures, {:.1f} processor, {:.1f} own thread)/{:.1f}", i ? ", " : "",
                           openings[i].name, openings[i].first, openings[i].pictures, openings[i].firstProcessor,
                           openings[i].firstOwn, openings[i].again);
  state.counters["screens"] = openings.size();
  state.counters["slowest ms"] = openings.empty() ? 0 : openings.front().first;
  const auto percentile = [&](double Opening::*figure, int percent) {
    std::vector<double> figures;
    for (const Opening& opening : openings) figures.push_back(opening.*figure);
    return Percentile(figures, percent);
  };
  state.counters["median ms"] = percentile(&Opening::first, 50);
  state.counters["slowest processor ms"] = percentile(&Opening::firstProcessor, 100);
  state.counters["median processor ms"] = percentile(&Opening::firstProcessor, 50);
  state.counters["slowest own thread ms"] = percentile(&Opening::firstOwn, 100);
  state.counters["median own thread ms"] = percentile(&Opening::firstOwn, 50);
  if (getenv("COGKEEP_SCREENS")) {
    for (const Opening& opening : openings) {
      state.counters[fmt::format("{} own thread ms", opening.name)] = opening.firstOwn;
      state.counters[fmt::format("{} building own thread ms", opening.name)] = opening.buildingOwn;
    }
  }
  state.SetLabel(fmt::format("slowest first/again ms: {}; not alone: {}", slowest,
                             failures.empty() ? "none" : Join(failures, "; ")));
}

/// Every registered screen, over the lobby of a middle player, and the memory before, after and half a minute on.
void OpenEachOf(benchmark::State& state, const std::vector<std::string_view>& names) {
  Game game(kMiddlePlayer);
  game.GetEngine().Capture();
  NoteMemory(state, game, "before");
  std::vector<Opening> openings;
  std::vector<std::string> failures;
  for ([[maybe_unused]] auto _ : state)
    std::ranges::move(OpenEachOnce(game, names, failures), std::back_inserter(openings));
  // With the pictures of every screen drawn once: the atlas pages and the spare textures are in it.
  NoteMemory(state, game, "after");
  // Half a minute on: the pictures of the hidden screens are let go.
  for (int i = 0; i < Engine::FramesIn(31); ++i) game.GetEngine().Capture();
  NoteMemory(state, game, "settled");
  ReportOpenings(state, std::move(openings), failures);
}

/// COGKEEP_SCREENS, a list of names with spaces between, narrows it down for a profile.
std::vector<std::string_view> ScreensToOpen() {
  static const std::vector<std::string> chosen = SplitNonEmpty(getenv("COGKEEP_SCREENS") ?: "", ' ');
  if (chosen.empty()) return ScreenRegistry::Names();
  return {chosen.begin(), chosen.end()};
}

void OpenEveryScreen(benchmark::State& state) {
  Guarded(state, [&] { OpenEachOf(state, ScreensToOpen()); });
}

BENCHMARK(OpenEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same battle again and again in the driver: how much faster than real time it runs, and what memory stays.
/// With `drawn`, a frame of each battle is rasterised, as a player's screen would be, which the driver does not do
/// otherwise: the pictures, the atlas and the graphics' own memory come in.
void PlayBattles(benchmark::State& state) {
  Game game("reach 10010\ntrain 40\nlobby\n");
  const int battles = static_cast<int>(state.range(0));
  const bool drawn = state.range(1) != 0;
  std::vector<double> resident;
  std::vector<size_t> objects;
  double wallMs = 0, frames = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (int i = 0; i < battles; ++i) {
      game.Drive("reach 10010\nlobby");
      game.GetDriver().TakeFrameTimes();
      const double start = WallMilliseconds();
      game.Drive("start main");
      if (drawn) game.GetEngine().Capture();
      game.Drive("fight");
      wallMs += WallMilliseconds() - start;
      frames += game.GetDriver().TakeFrameTimes().size();
      game.Drive("lobby");
      resident.push_back(ResidentMegabytes());
      objects.push_back(Object::LiveCount());
    }
  }
  state.counters["times real time"] = frames / Engine::FramesIn(1) / (wallMs / 1e3);
  state.counters["battle s"] = frames / Engine::FramesIn(1) / battles;
  for (const size_t after : {size_t{1}, size_t{10}, resident.size()}) {
    state.counters[fmt::format("MB after {}", after)] = resident.at(after - 1);
    state.counters[fmt::format("objects after {}", after)] = objects.at(after - 1);
  }
}
void HundredBattles(benchmark::State& state) {
  Guarded(state, [&] { PlayBattles(state); });
}

BENCHMARK(HundredBattles)
    ->ArgNames({"battles", "drawn"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
