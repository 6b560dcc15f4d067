// What the command line says.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Hands out the words of a command line one by one.
class Arguments {
 public:
  Arguments(int count, const char* const* words) : rest(words + 1, count - 1) {}

  bool IsEmpty() const { return rest.empty(); }
  std::string_view Take();
  /// The word after an option. Throws StartError if there is none.
  std::string_view TakeValueOf(std::string_view option);

 private:
  std::span<const char* const> rest;
};

struct LaunchOptions {
  std::filesystem::path dataFolder;
  /// Names and values that override fields of the settings, in the order given.
  std::vector<std::pair<std::string, std::string>> settings;

  /// Takes the value of --data or --set. Throws StartError for a bad value, and for any other option.
  void Read(std::string_view option, Arguments& arguments);
};

/// "cogkeep" in the user's XDG data folder. Throws StartError if the environment names no home.
std::filesystem::path DefaultDataFolder();
