/*
 * Keeps the table of commands and matches script lines against it. Constructing a DriveCommand
 * enters it under the first word of its usage; Dispatch looks up the first word of a line and
 * offers the rest to each command of that name until TryRun accepts it. The usage text is thus
 * both the help and the grammar.
 */
#include "tools/drive/DriveCommand.h"

#include <map>

#include "engine/core/Text.h"

namespace {

// A static inside the function is built at first use, so commands that are constants in other
// source files can register during static initialisation, in whatever order those files come.
std::multimap<std::string, const DriveCommand*, std::less<>>& CommandsByName() {
  static std::multimap<std::string, const DriveCommand*, std::less<>> commands;
  return commands;
}

std::string_view TakeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find_first_of(" \t"));
  line = Trim(line.substr(word.size()));
  return word;
}

}  // namespace

double Words::Number(size_t index) const {
  if (const std::optional<double> number = TryParseDouble(Text(index))) return *number;
  throw DriveError(fmt::format("\"{}\" is not a number", Text(index)));
}

int Words::Integer(size_t index) const {
  if (const std::optional<int> number = TryParseInt(Text(index))) return *number;
  throw DriveError(fmt::format("\"{}\" is not a whole number", Text(index)));
}

DriveCommand::DriveCommand(std::string usageText, std::string description, Handler handler)
    : usage(std::move(usageText)), description(std::move(description)), handler(std::move(handler)) {
  // The table keeps the bare address, so a command must stay in place for as long as lines are
  // dispatched.
  CommandsByName().emplace(usage.substr(0, usage.find(' ')), this);
}

void DriveCommand::Dispatch(Driver& driver, std::string_view line) {
  const std::string_view name = TakeWord(line);
  std::vector<std::string> usages;
  // With "clock 60", the plain "clock" declines because a word is left over, and "clock SECONDS"
  // takes it.
  for (auto [each, end] = CommandsByName().equal_range(name); each != end; ++each) {
    if (each->second->TryRun(driver, line)) return;
    usages.push_back(each->second->usage);
  }
  throw DriveError(usages.empty() ? fmt::format("there is no command \"{}\"", name)
                                  : "usage: " + Join(usages, ", or "));
}

// Walks the usage and the line side by side. False means that the word count does not fit; a
// failure inside the handler is thrown instead, so no other command is tried.
bool DriveCommand::TryRun(Driver& driver, std::string_view arguments) const {
  std::vector<std::string> words;
  std::string_view wanted = usage;
  for (TakeWord(wanted); !wanted.empty();) {
    const std::string_view parameter = TakeWord(wanted);
    if (arguments.empty() && !parameter.starts_with('[')) return false;
    if (!arguments.empty())
      words.emplace_back(Contains(parameter, "...") ? std::exchange(arguments, {}) : TakeWord(arguments));
  }
  if (!arguments.empty()) return false;
  handler(driver, Words(std::move(words)));
  return true;
}

std::string DriveCommand::Help() {
  std::string help;
  for (const auto& [name, command] : CommandsByName())
    help += fmt::format("  {:<28}{}\n", command->usage, command->description);
  return help;
}
