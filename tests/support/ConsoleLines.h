// Collects everything that is logged while it exists.
#pragma once

#include <string>

#include "engine/core/Console.h"

class ConsoleLines : public Object {
 public:
  ConsoleLines() {
    Console::OnLine().Add(this, [this](Console::Level, std::string_view line) { (text += line) += '\n'; });
  }

  std::string text;
};
