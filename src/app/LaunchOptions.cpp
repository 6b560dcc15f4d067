/*
 * Turns command-line words into launch options and finds the default data folder. Read takes an
 * option's value from the same Arguments that the caller loops over, so the caller's next word is
 * an option again. Input that does not fit ends in a StartError.
 */
#include "app/LaunchOptions.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/window/Engine.h"

// There must be a word left: callers check IsEmpty first.
std::string_view Arguments::Take() {
  const std::string_view word = rest.front();
  rest = rest.subspan(1);
  return word;
}

std::string_view Arguments::TakeValueOf(std::string_view option) {
  if (IsEmpty() || *rest.front() == '\0') throw StartError(fmt::format("The option {} needs a value.", option));
  return Take();
}

void LaunchOptions::Read(std::string_view option, Arguments& arguments) {
  if (option == "--data") {
    dataFolder = arguments.TakeValueOf(option);
  } else if (option == "--set") {
    const std::string_view setting = arguments.TakeValueOf(option);
    // The first equals sign splits, so A=b=c sets A to "b=c". An empty value passes, an empty name
    // does not.
    const size_t equals = setting.find('=');
    if (equals == 0 || equals == setting.npos)
      throw StartError(fmt::format("The option --set takes NAME=VALUE, not \"{}\".", setting));
    settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
  } else {
    throw StartError(fmt::format("There is no option \"{}\". --help lists them.", option));
  }
}

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "cogkeep";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".local/share/cogkeep";
  throw StartError("There is no home folder to keep the game's data in. Name a folder with --data.");
}
