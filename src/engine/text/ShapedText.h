// A text as glyphs, before it is given a size or broken into lines.
#pragma once

#include <cstdint>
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

/// Where a line may start. A word too long for its line is split between letters, but even then no line starts with
/// a mark that closes what comes before it, such as "。", "!" or ")", nor ends with one that opens what follows.
enum class LineStart : std::uint8_t { kNever, kInsideWord, kBetweenWords };

/// For each byte of the text.
std::vector<LineStart> LineStartsOf(std::string_view text);
