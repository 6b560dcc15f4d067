// A text as glyphs, before it is given a size or broken into lines.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/FontFace.h"

struct ShapedText {
  /// Draws each character from the first face that has it.
  ShapedText(std::string_view text, std::span<FontFace* const> faces);

  std::vector<std::vector<FontFace::Glyph>> paragraphs;  // What lies between line feeds.
  bool lacksGlyph = false;
};

/// For each byte of the text, whether a line may start there.
std::vector<bool> LineBreaksOf(std::string_view text);
