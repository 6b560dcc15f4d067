// How a text is set and coloured. Lengths are in the units of the text's box.
#pragma once

#include <string>

#include "engine/core/Math.h"

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string font;  // Empty for the default font.
  float size = 26;
  float lineSpacing = 0;  // Added between lines, which are 1.2 sizes high.
  float letterSpacing = 0;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = false;    // Breaks lines at the box's width. A line feed always breaks.
  bool shrink = false;  // Lowers the size, to half at most, until the text fits the box.
  bool markup = true;   // Reads [color=#rrggbb] and [/color]. Switch it off for what a player typed.

  Color color{1, 1, 1, 1};
  float outlineWidth = 0;  // Outside the letters. It does not count towards the text's size.
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0, 0};  // y runs down. No offset, no shadow.
  Color shadowColor{0, 0, 0, 1};

  bool operator==(const TextStyle&) const = default;
};
