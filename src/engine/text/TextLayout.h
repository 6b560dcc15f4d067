// A text set in lines. Lengths are in the units of its box, from the top left of the lines.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextStyle.h"

class FontFace;

struct TextLayout {
  static constexpr float kLineHeight = 1.2f;  // In ems.

  struct Glyph {
    FontFace* face = nullptr;
    unsigned id = 0;
    Vec2 pen;
    std::optional<Color> color;  // From markup.
  };

  /// From the cache, if the same text was set in the same way lately.
  static std::shared_ptr<const TextLayout> Of(const std::string& text, const TextStyle& style, Vec2 box);
  /// The blank above the first line and below the last may lie outside.
  bool Fits(Vec2 box) const;

  std::string plainText;
  std::vector<Glyph> glyphs;
  Vec2 size;
  float fontSize = 0;
  int lineCount = 0;
  float lastLineEnd = 0;  // With trailing blanks.
  bool splitsWord = false;
  bool lacksGlyph = false;
  int fontEdition = 0;
};

/// The share of the spare room that lies before the text.
inline float LeadingShare(TextAlign align) { return static_cast<int>(align) / 2.0f; }
inline float LeadingShare(TextVerticalAlign align) { return static_cast<int>(align) / 2.0f; }
