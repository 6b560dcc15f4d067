/*
 * Reads the command line, starts the engine, boots the game on it and runs it, turning a standard
 * exception into a message and exit code 1.
 */
#include <fmt/core.h>

#include "Version.h"
#include "app/Boot.h"
#include "engine/window/Engine.h"
#include "engine/window/Window.h"

namespace {

constexpr std::string_view kHelp = R"(Cogkeep: mesh gears, turn out heroes, hold the wall.

Usage: cogkeep [--data DIR] [--set NAME=VALUE]...

  --data DIR        keep the save in DIR (default: $XDG_DATA_HOME/cogkeep, or ~/.local/share/cogkeep)
  --set NAME=VALUE  override a field of content/settings.json for this run
  --version         print the version
  --help            print this text
)";

void Run(Arguments arguments) {
  LaunchOptions options;
  while (!arguments.IsEmpty()) {
    const std::string_view option = arguments.Take();
    // Help and version return before an engine exists, and the words after them are not looked at.
    if (option == "--help") return fmt::print("{}", kHelp);
    if (option == "--version") return fmt::print("Cogkeep {}\n", COGKEEP_VERSION);
    options.Read(option, arguments);
  }
  // Looked up just when --data gave no folder, so a missing home does no harm to a run that names
  // one.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();

  Engine engine({.title = "Cogkeep", .dataFolder = options.dataFolder});
  BootGame(options);
  engine.Run();
}

}  // namespace

int main(int count, char** words) {
  try {
    Run(Arguments(count, words));
    return 0;
  } catch (const std::exception& error) {
    // Started from a desktop menu, the game has no terminal to print to.
    fmt::print(stderr, "cogkeep: {}\n", error.what());
    Window::ShowMessage("Cogkeep", error.what());
    return 1;
  }
}
