// Turns the glyphs of one font file into pixels. The file is opened with the first glyph.
#pragma once

#include <filesystem>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

class GlyphPainter {
 public:
  /// All in pixels.
  struct Job {
    unsigned glyph = 0;
    int size = 0;
    float outline = 0;
    Vec2i imageSize;
    Vec2i pen;
  };

  GlyphPainter(std::filesystem::path file, int index) : file(std::move(file)), index(index) {}
  GlyphPainter(const GlyphPainter&) = delete;
  GlyphPainter& operator=(const GlyphPainter&) = delete;
  ~GlyphPainter();

  Image Paint(const Job& job);

 private:
  std::filesystem::path file;
  int index;
  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* face = nullptr;
};
