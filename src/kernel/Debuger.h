// The game's own log: three severities, written to the console and, when switched on, to a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

#include "engine/core/Fault.h"

/// The lowest severity that is still written.
enum class LogLevel : std::uint8_t { Log, Warn, Error };

namespace Debuger {

struct Switches {
  ::LogLevel LogLevel = ::LogLevel::Warn;
  bool UseEngineConsole = true;  ///< False: standard output, and a log folder beside the program.
  bool EnableTime = false;
  bool EnableStack = false;  ///< A stack trace after every line of the file, not only after errors.
  bool EnableSave = false;
  std::string LogFileDir;  ///< Chosen with the first line written, unless set before.
};
Switches& Options();

void Log(std::string_view message);
void Log(std::string_view tag, std::string_view message);
void Warn(std::string_view message);
void Warn(std::string_view tag, std::string_view message);
void Error(std::string_view message);
void Error(std::string_view tag, std::string_view message);

/// The local time and a blank, or nothing while EnableTime is off.
std::string GetLogTime();
/// Appends a line to this run's log file. Does nothing while EnableSave is off, and never throws.
void WriteToFile(std::string_view message, bool withStack);

}  // namespace Debuger

/// Logging under an object's own tag: its `TAGNAME` member, or else the name of its type.
namespace DebugerExtension {

template <class T>
std::string GetLogTag(const T& object) {
  if constexpr (requires { object.TAGNAME; }) {
    return std::string(object.TAGNAME);
  } else {
    return TypeName(typeid(object));
  }
}

template <class T>
void Warning(const T& object, std::string_view message) {
  Debuger::Warn(GetLogTag(object), message);
}
template <class T, class... Args>
void Info(const T& object, fmt::format_string<Args...> format, Args&&... args) {
  Debuger::Log(GetLogTag(object), fmt::format(format, std::forward<Args>(args)...));
}
template <class T, class... Args>
void Warn(const T& object, fmt::format_string<Args...> format, Args&&... args) {
  Debuger::Warn(GetLogTag(object), fmt::format(format, std::forward<Args>(args)...));
}
template <class T, class... Args>
void Error(const T& object, fmt::format_string<Args...> format, Args&&... args) {
  Debuger::Error(GetLogTag(object), fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace DebugerExtension
