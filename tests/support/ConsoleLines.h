// Collects everything that is logged while it exists.
#pragma once

#include <string>

#include "engine/core/Console.h"
#include "kernel/Debuger.h"

class ConsoleLines : public Object {
 public:
  ConsoleLines() {
    Console::OnLine().Add(this, [this](Console::Level, std::string_view line) { (text += line) += '\n'; });
  }
  ~ConsoleLines() override { Debuger::Options().LogLevel = usualLevel; }

  std::string text;

 private:
  const LogLevel usualLevel = std::exchange(Debuger::Options().LogLevel, LogLevel::Log);
};
