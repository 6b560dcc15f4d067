// The engine's log: lines with a level, printed to standard error and told to listeners. Main thread only.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/Event.h"

namespace Console {

enum class Level { Debug, Warning, Error, Off };

void Write(Level level, std::string_view line);

/// Lines below this level reach the listeners but are not printed. Warning at first.
void SetPrintLevel(Level level);

Event<Level, std::string_view>& OnLine();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Console
