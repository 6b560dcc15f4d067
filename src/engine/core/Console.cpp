#include "engine/core/Console.h"

#include <cstdio>

namespace Console {
namespace {

Level printLevel = Level::Warning;
bool isTellingListeners = false;

std::string_view Prefix(Level level) {
  if (level == Level::Error) return "error: ";
  return level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (level >= printLevel) std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);

  if (isTellingListeners) return;  // A listener that logs must not hear itself.
  isTellingListeners = true;
  OnLine().Emit(level, line);
  isTellingListeners = false;
}

void SetPrintLevel(Level level) { printLevel = level; }

Event<Level, std::string_view>& OnLine() {
  static auto& event = *new Event<Level, std::string_view>;  // Outlives every static that logs.
  return event;
}

}  // namespace Console
