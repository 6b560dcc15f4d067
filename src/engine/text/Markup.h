// Colour tags in a text: [color=#rrggbb] ... [/color], nested and in any letter case. Other brackets are plain text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MarkedText {
  struct ColorChange {
    int offset = 0;
    std::optional<Color> color;  // Nothing for the text's own colour.
  };

  static MarkedText Parse(std::string_view text);
  std::optional<Color> ColorAt(int offset) const;

  std::string plain;
  std::vector<ColorChange> changes;
};
