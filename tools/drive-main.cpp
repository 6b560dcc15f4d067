// The real game without a window, on a virtual clock, played by a script.
#include <fstream>
#include <iostream>
#include <optional>

#include "app/Boot.h"
#include "engine/core/Date.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/window/Engine.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

namespace {

// The list of script commands is printed right after this text, hence the blank line at its end.
// The defaults are written out by hand: a change in DriveOptions needs one here.
constexpr std::string_view kUsage = R"(Usage: cogkeep-drive [OPTION]... FILE|-

  --data DIR                  the data folder (default: a fresh temporary one)
  --seed N                    seeds the dice (default: 1)
  --now 2026-12-26T12:00:00   where the clock starts, in UTC
  --size 720x1280             the screen
  --system-language th_TH     the device's language (default: en_US)
  --set NAME=VALUE            overrides a field of the settings
  --bare                      runs the engine without starting the game

The script has one command a line. A failed command or a logged error ends the run with status 1.
A file whose first line is "# options: ..." brings options of its own; the command line overrides them.

)";

struct DriveOptions {
  /// Nobody is there to answer the store's dialog: a script buys what it taps, unless it sets another answer.
  LaunchOptions launch{.settings = {{"storeAnswer", "buy"}}};
  int64_t seed = 1;
  int64_t now = Driver::kDefaultNow;
  Vec2i size{Screen::kDefaultWidth, Screen::kDefaultHeight};
  std::string systemLanguage = "en_US";
  bool bare = false;
  bool help = false;
  std::string script;
};

// Turns a value that could not be parsed into a StartError, which main prints before it exits with
// 1.
template <class T>
T Required(std::optional<T> value, std::string_view problem) {
  if (!value) throw StartError(std::string(problem));
  return *value;
}

// A side that is no number becomes 0 and fails the range check. "720" alone would pass as 720 by
// 720, since front and back are then the same part, so the count of parts is checked too.
std::optional<Vec2i> ParseSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  const Vec2i size(TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0));
  const bool isSound = sides.size() == 2 && std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLongestSide;
  return isSound ? std::optional(size) : std::nullopt;
}

// Words are laid over the `options` passed in, so what they don't name keeps its value. The
// arguments are taken by value: using them up here leaves the caller's copy whole for a second
// reading.
DriveOptions ReadOptions(Arguments arguments, DriveOptions options = {}) {
  while (!arguments.IsEmpty()) {
    const std::string_view word = arguments.Take();
    if (word == "--help") {
      options.help = true;
    } else if (word == "--bare") {
      options.bare = true;
    } else if (word == "--seed") {
      options.seed = Required(TryParseInt64(arguments.TakeValueOf(word)), "--seed takes a whole number.");
    } else if (word == "--now") {
      options.now = Required(Date::Parse(arguments.TakeValueOf(word), Date::kIso8601),
                             "--now takes a time like 2026-12-26T12:00:00.");
    } else if (word == "--system-language") {
      options.systemLanguage = arguments.TakeValueOf(word);
    } else if (word == "--size") {
      options.size = Required(ParseSize(arguments.TakeValueOf(word)), "--size takes a size like 720x1280.");
    } else if (word.starts_with("--")) {
      // Options not handled above, --data and --set among them, belong to the launch options. This
      // branch has to stay below the named ones, or it would take their words.
      options.launch.Read(word, arguments);
    } else if (!std::exchange(options.script, word).empty()) {
      throw StartError("Name only one script.");
    }
  }
  return options;
}

/// What a script file asks for in its first line.
DriveOptions OptionsOfScript(const std::string& script) {
  constexpr std::string_view kMark = "# options:";
  std::string line;
  // For "-" or a missing file the line stays empty and the defaults are returned; standard input
  // is left unread for the run itself.
  if (std::filesystem::is_regular_file(script)) std::getline(std::ifstream(script), line);
  if (!line.starts_with(kMark)) return {};

  const std::vector<std::string> words = SplitNonEmpty(line.substr(kMark.size()), ' ');
  // The script's path stands where a command line has the program's name: "# options: --seed 7"
  // becomes the path, "--seed", "7". The pointers lead into `script` and `words`, which must
  // outlive the reading.
  std::vector<const char*> commandLine{script.c_str()};
  for (const std::string& word : words) commandLine.push_back(word.c_str());
  return ReadOptions(Arguments(static_cast<int>(commandLine.size()), commandLine.data()));
}

void Drive(DriveOptions options) {
  if (options.script.empty()) throw StartError("Name a script, or - for standard input. --help says more.");
  std::ifstream file(options.script);
  // A directory is asked about separately, because opening one as a stream can succeed on Linux.
  if (options.script != "-" && (!file || std::filesystem::is_directory(options.script)))
    throw StartError("The script " + options.script + " cannot be read.");

  // Made only when no folder is named: a driver that is killed leaves its scratch folder behind.
  std::optional<TemporaryFolder> scratch;
  // `scratch` is declared before the engine and so destroyed after it: the folder is there for as
  // long as the engine runs.
  if (options.launch.dataFolder.empty()) options.launch.dataFolder = scratch.emplace().Path();
  Engine engine({.dataFolder = options.launch.dataFolder,
                 .headless = true,
                 .width = options.size.x,
                 .height = options.size.y,
                 .systemLanguage = options.systemLanguage});
  // Dice and clock are set before the game boots, so that whatever booting draws or reads from
  // them is the same on each run.
  Random::Seed(options.seed);
  Time::SetVirtualWallClock(options.now);

  Driver driver(engine, std::cout);
  if (!options.bare) BootGame(options.launch);
  driver.RunScript(options.script == "-" ? std::cin : file, options.script);
}

}  // namespace

int main(int count, char** words) {
  try {
    const Arguments arguments(count, words);
    // The first reading only finds the script's name. The second starts from the script's own
    // options, so the command line wins: with --seed 7 in the script and --seed 3 here the seed is
    // 3, and without the latter it is 7.
    const DriveOptions options = ReadOptions(arguments, OptionsOfScript(ReadOptions(arguments).script));
    // Help is settled before Drive, which insists on a script.
    options.help ? fmt::print("{}{}", kUsage, DriveCommand::Help()) : Drive(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "cogkeep-drive: {}\n", error.what());
    return 1;
  }
}
