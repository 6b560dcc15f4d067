// The driver's table of commands. To add one, put a constant like this into any file of this folder:
//
//     const DriveCommand kGrant("grant KEY [COUNT]", "grants a reward key", [](Driver& driver, const Words& words)
//     {...});
//
// The usage says how many words it takes: [OPTIONAL] ones come last, and a last one like TEXT... is the rest of the
// line. Commands may share a name if their word counts differ.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Driver;

/// A command fails by throwing this.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The words after a command's name.
class Words {
 public:
  explicit Words(std::vector<std::string> words) : words(std::move(words)) {}

  bool Has(size_t index) const { return index < words.size(); }
  const std::string& Text(size_t index) const { return words.at(index); }
  /// These throw a DriveError for a word that is no such number.
  double Number(size_t index) const;
  int Integer(size_t index) const;

 private:
  std::vector<std::string> words;
};

class DriveCommand {
 public:
  using Handler = std::function<void(Driver&, const Words&)>;

  DriveCommand(std::string usage, std::string description, Handler handler);
  DriveCommand(const DriveCommand&) = delete;

  /// Runs the command that a line names. Throws a DriveError if none fits.
  static void Dispatch(Driver& driver, std::string_view line);
  /// One line for each command.
  static std::string Help();

 private:
  bool TryRun(Driver& driver, std::string_view arguments) const;

  std::string usage;
  std::string description;
  Handler handler;
};
