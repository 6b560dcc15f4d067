// Collects everything that is logged while it exists.
#pragma once

#include <string>

#include "engine/core/Console.h"
#include "kernel/Debuger.h"

class ConsoleLines : public Object {
 public:
  ConsoleLines() {
    Console::OnLine().Add(this, [this](Console::Level level, std::string_view line) {
      (text += line) += '\n';
      if (level == Console::Level::Warning) (warnings += line) += '\n';
    });
  }
  ~ConsoleLines() override { Debuger::Options().LogLevel = usualLevel; }

  std::string text;
  std::string warnings;  ///< Only the lines logged as warnings.

 private:
  const LogLevel usualLevel = std::exchange(Debuger::Options().LogLevel, LogLevel::Log);
};
