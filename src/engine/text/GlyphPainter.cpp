#include "engine/text/GlyphPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace {

constexpr int kSubpixels = 64;

struct InkedImage {
  Image image;
  Vec2i pen;
};

/// Adds coverage, so that a glyph and the stroke along its edge leave no seam.
void AddSpans(int y, int count, const FT_Span* spans, void* user) {
  auto& [image, pen] = *static_cast<InkedImage*>(user);
  const int row = pen.y - 1 - y;
  if (row < 0 || row >= image.height) return;
  for (const FT_Span& span : std::span(spans, count)) {
    const int start = pen.x + span.x;
    for (int x = std::max(start, 0); x < std::min(start + span.len, image.width); ++x) {
      const auto level = static_cast<std::uint8_t>(std::min(image.At(x, row).a + span.coverage, 255));
      image.At(x, row) = {level, level, level, level};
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

void StrokeOutline(FT_GlyphSlot slot, float radius, InkedImage& target) {
  FT_Stroker stroker = nullptr;
  FT_Glyph glyph = nullptr;
  if (FT_Stroker_New(slot->library, &stroker) == 0 && FT_Get_Glyph(slot, &glyph) == 0) {
    FT_Stroker_Set(stroker, RoundToInt(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Glyph_Stroke(&glyph, stroker, true) == 0) {
      FillOutline(slot->library, reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, target);
    }
  }
  FT_Done_Glyph(glyph);
  FT_Stroker_Done(stroker);
}

}  // namespace

GlyphPainter::~GlyphPainter() { FT_Done_FreeType(library); }

Image GlyphPainter::Paint(const Job& job) {
  if (!library && FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), index, &face);

  InkedImage target{Image(job.imageSize.x, job.imageSize.y), job.pen};
  if (face && FT_Set_Pixel_Sizes(face, 0, job.size) == 0 &&
      FT_Load_Glyph(face, job.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
    FillOutline(library, face->glyph->outline, target);
    if (job.outline > 0) StrokeOutline(face->glyph, job.outline, target);
  }
  return std::move(target.image);
}
