/*
 * Filters log lines by severity, formats them and writes them to the console, then to a file if
 * saving is on. Log, Warn and Error meet in WriteLine; the file is opened by the first line saved.
 * The switches are read anew for each line, so a change applies from the next one.
 */
#include "kernel/Debuger.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Console.h"
#include "engine/core/Date.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"

namespace Debuger {
namespace {

std::ofstream logFile;
std::string logFileDir;  // The folder that `logFile` lies in.

std::string ErrorLine(std::string_view time, std::string_view tag, std::string_view message) {
  return fmt::format("<color=#FF0000>[Error] {}<color=#00BFFF>{}</color> {}</color>", time, tag, message);
}

std::int64_t LocalNow() { return Date::UtcToLocal(ToInt64(Time::WallClock())); }

void WriteToConsole(Console::Level level, std::string_view line) {
  if (Options().UseEngineConsole) {
    Console::Write(level, line);
  } else {
    fmt::print("{}\n", line);
  }
}

void WriteLine(Console::Level level, std::string_view line) {
  WriteToConsole(level, line);
  WriteToFile(line, /*withStack=*/level == Console::Level::Error);
}

std::string DefaultFolder() {
  // On Linux, /proc/self/exe links to the running program. A failure to read it throws, and
  // OpenLogFile catches that.
  const std::filesystem::path base = Options().UseEngineConsole
                                         ? KeyValueStore::Instance().Folder()
                                         : std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // An empty base would put the logs in /DebugerLog/, at the root of the file system.
  if (base.empty()) throw std::runtime_error("there is no data folder");
  return base.string() + "/DebugerLog/";
}

/// Failures go to the console alone, so that logging them cannot recurse.
bool OpenLogFile() {
  std::string& folder = Options().LogFileDir;
  // The folder is a reference to the switch itself, so the default chosen below is kept there.
  // Setting another folder during the run makes this test fail and opens a new file.
  if (logFile.is_open() && logFileDir == folder) return true;
  try {
    if (folder.empty()) folder = DefaultFolder();
    std::filesystem::create_directories(folder);
    const auto file = std::filesystem::path(folder) / Date::Format(LocalNow(), "%Y_%m_%dT%H_%M_%S.log");
    // Appending keeps what is there if a file with the same second in its name already exists.
    logFile = std::ofstream(file, std::ios::app);
    if (!logFile) throw std::runtime_error("cannot open " + file.string());
    // Set only on success; after a failure the test at the top fails again, so the next line
    // retries.
    logFileDir = folder;
    return true;
  } catch (const std::exception& failure) {
    // The folder is still empty only if DefaultFolder threw, which tells the two steps apart.
    const char* const step = folder.empty() ? "获取 persistent data folder 报错！" : "LogToCache()";
    WriteToConsole(Console::Level::Error, ErrorLine("", "", step + std::string(failure.what())));
    return false;
  }
}

}  // namespace

Switches& Options() {
  static Switches switches;
  return switches;
}

void Log(std::string_view message) {
  // Errors are not filtered, warnings pass unless the level is Error, and these lines need the
  // lowest level.
  if (Options().LogLevel == LogLevel::Log) WriteLine(Console::Level::Debug, GetLogTime() + std::string(message));
}

void Log(std::string_view /*tag*/, std::string_view message) { Log(message); }

void Warn(std::string_view message) {
  if (Options().LogLevel == LogLevel::Error) return;
  WriteLine(Console::Level::Warning, GetLogTime() + std::string(message));
}

void Warn(std::string_view tag, std::string_view message) {
  if (Options().LogLevel == LogLevel::Error) return;
  WriteLine(Console::Level::Warning, fmt::format("{}[{}]{}", GetLogTime(), tag, message));
}

void Error(std::string_view message) { Error("", message); }

void Error(std::string_view tag, std::string_view message) {
  WriteLine(Console::Level::Error, ErrorLine(GetLogTime(), tag, message));
}

std::string GetLogTime() {
  if (!Options().EnableTime) return {};
  // The part within the second: 12.5 seconds give 12500, then 500. The format pads 7 to 007.
  const std::int64_t milliseconds = ToInt64(Time::WallClock() * 1000) % 1000;
  return fmt::format("{}:{:03} ", Date::Format(LocalNow(), "%Y-%m-%d %H:%M:%S"), milliseconds);
}

void WriteToFile(std::string_view message, bool withStack) {
  if (!Options().EnableSave || !OpenLogFile()) return;
  // A failed write leaves error flags that would make the stream ignore all later lines.
  logFile.clear();
  logFile << message << '\n';
  if ((withStack || Options().EnableStack) && Options().UseEngineConsole) logFile << Fault("Stack:").what() << '\n';
  // Flushing after each message keeps it out of the program's own buffer, where a crash would lose
  // it.
  logFile.flush();
}

}  // namespace Debuger
