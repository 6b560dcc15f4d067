#include "engine/text/GlyphPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

Pixel WhiteAt(int coverage) {
  const auto level = static_cast<std::uint8_t>(std::min(coverage, 255));
  return {level, level, level, level};
}

struct InkedImage {
  Image image;
  Vec2i pen;
};

void AddSpans(int y, int count, const FT_Span* spans, void* user) {
  auto& [image, pen] = *static_cast<InkedImage*>(user);
  const int row = pen.y - 1 - y;
  if (row < 0 || row >= image.height) return;
  for (const FT_Span& span : std::span(spans, count)) {
    const int start = pen.x + span.x;
    for (int x = std::max(start, 0); x < std::min(start + span.len, image.width); ++x) {
      image.At(x, row) = WhiteAt(span.coverage);
    }
  }
}

void FillOutline(FT_Library library, FT_Outline& outline, InkedImage& target) {
  FT_Raster_Params params{};
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
  params.gray_spans = AddSpans;
  params.user = &target;
  FT_Outline_Render(library, &outline, &params);
}

/// A row of a disc: its first pixel, and how far inside the rim each pixel lies, in 255ths of a pixel.
struct DiscRow {
  int y = 0, left = 0;
  std::vector<int> depths;
};

std::vector<DiscRow> DiscOf(float radius) {
  std::vector<DiscRow> disc;
  const int reach = CeilToInt(radius);
  for (int y = -reach; y <= reach; ++y) {
    DiscRow row{.y = y};
    for (int x = -reach; x <= reach; ++x) {
      const int depth = RoundToInt((radius - Length(Vec2(x, y))) * 255);
      if (depth <= -255) continue;  // Within a row the depth falls off both ways, so what is left is one run.
      if (row.depths.empty()) row.left = x;
      row.depths.push_back(depth);
    }
    if (!row.depths.empty()) disc.push_back(std::move(row));
  }
  return disc;
}

bool IsOnEdge(const Image& image, int x, int y) {
  return image.At(x, y).a > 0 &&
         (image.At(x - 1, y).a & image.At(x + 1, y).a & image.At(x, y - 1).a & image.At(x, y + 1).a) < 255;
}

/// Stamps a disc all along the edge. Stroking the curves instead would leave specks in the small holes of B, a and e.
/// The coverage is gathered in a plane of its own, which is all that a white glyph's pixels say.
Image Grown(const Image& glyph, float radius) {
  std::vector<int> levels(glyph.pixels.size());
  std::ranges::transform(glyph.pixels, levels.begin(), [](const Pixel& pixel) { return pixel.a; });
  const std::vector<DiscRow> disc = DiscOf(radius);
  const int margin = CeilToInt(radius);
  for (int y = margin; y < glyph.height - margin; ++y) {
    for (int x = margin; x < glyph.width - margin; ++x) {
      if (!IsOnEdge(glyph, x, y)) continue;
      const int coverage = glyph.At(x, y).a;
      for (const DiscRow& row : disc) {
        int* level = &levels[static_cast<std::size_t>(y + row.y) * glyph.width + x + row.left];
        for (const int depth : row.depths) {
          *level = std::max(*level, coverage + depth);
          ++level;
        }
      }
    }
  }
  Image grown(glyph.width, glyph.height);
  std::ranges::transform(levels, grown.pixels.begin(), WhiteAt);
  return grown;
}

}  // namespace

GlyphPainter::~GlyphPainter() { FT_Done_FreeType(library); }

Image GlyphPainter::Paint(const Job& job) {
  if (!library && FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), index, &face);

  InkedImage target{Image(job.imageSize.x, job.imageSize.y), job.pen};
  if (face && FT_Set_Pixel_Sizes(face, 0, job.size) == 0 &&
      FT_Load_Glyph(face, job.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
    FillOutline(library, face->glyph->outline, target);
  }
  return job.outline > 0 ? Grown(target.image, job.outline) : target.image;
}
