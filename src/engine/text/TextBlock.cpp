/*
 * Measures and draws a text within a box. Setters only drop the finished layout; Layout makes it
 * anew when something next asks, so several changes in a row cost one layout. Sizes, caret and
 * drawing all go through it. Draw paints the same glyphs in up to three coats, from back to front:
 * shadow, outline, letters.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/Batcher.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontFaces.h"
#include "engine/text/TextLayout.h"

namespace {

/// Glyphs are rasterised at the size they are shown at, in steps, so that a text that grows reuses most pictures.
int RasterSizeFor(float pixels) {
  constexpr int kSmallest = 12, kLargest = 192;
  const int size = Clamp(RoundToInt(pixels), kSmallest, kLargest);
  // Rounds up, so that pictures are scaled down rather than up, except beyond the largest size: 33
  // becomes 34, 50 becomes 56 and 100 becomes 128.
  const int step = size <= 48 ? 2 : size <= 96 ? 8 : 32;
  return (size + step - 1) / step * step;
}

/// One coat of paint over all the glyphs: the shadow, the outline or the letters.
struct Coat {
  Color color;
  float outlineWidth = 0;
  Vec2 offset;
  bool followsMarkup = false;
};

void DrawCoat(Batcher& batcher, const Placement& at, const Paint& paint, const TextLayout& layout, int rasterSize,
              const Coat& coat) {
  const float em = layout.fontSize;
  // From the text's units to pixels of the picture, at most one em: a width of 2 at font size 20,
  // rasterised at 40, gives 4.
  const float outlinePixels = Clamp01(coat.outlineWidth / em) * rasterSize;
  Paint glyphPaint = paint;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    const auto& [sprite, box] = glyph.face->PictureOf(glyph.id, rasterSize, outlinePixels);
    // The box is in ems, so a glyph lands in the same place whatever size it was rasterised at.
    const Vec2 corner = glyph.pen + coat.offset + box.Min() * em;
    const bool isMarked = coat.followsMarkup && glyph.color;
    // A tag's colour replaces the coat's but is multiplied by its alpha, so tagged words fade
    // together with the rest.
    glyphPaint.color = paint.color * (isMarked ? glyph.color->WithAlpha(glyph.color->a * coat.color.a) : coat.color);
    batcher.DrawSprite(sprite, at, {corner.x, corner.y, box.width * em, box.height * em}, glyphPaint);
  }
}

}  // namespace

void TextBlock::SetText(std::string_view newText) {
  if (text == newText) return;
  text = newText;
  layout.reset();
}

void TextBlock::SetStyle(const TextStyle& newStyle) {
  if (style == newStyle) return;
  style = newStyle;
  layout.reset();
}

void TextBlock::SetBox(Vec2 size) {
  if (box == size) return;
  box = size;
  // Otherwise the lines do not depend on the box, and Bounds works out the alignment afresh on
  // each call.
  if (style.wrap || style.shrink) layout.reset();
}

Vec2 TextBlock::Size() const { return Layout().size; }

Rect TextBlock::Bounds() const {
  const Vec2 size = Size();
  // With a share of 0.5, a text 60 wide in a box of 100 starts at 20, and one 140 wide starts at
  // -20, hanging over evenly.
  const Vec2 corner = (box - size) * Vec2(LeadingShare(style.align), LeadingShare(style.verticalAlign));
  return {corner.x, corner.y, size.x, size.y};
}

int TextBlock::LineCount() const { return Layout().lineCount; }

float TextBlock::FittedSize() const { return Layout().fontSize; }

const std::string& TextBlock::PlainText() const { return Layout().plainText; }

Rect TextBlock::EndCaret() const {
  const Rect bounds = Bounds();
  const float height = FittedSize() * TextLayout::kLineHeight;
  // Without lines there is no last one to stand on, so the caret is aligned in the box as a single
  // line would be.
  const float top = LineCount() > 0 ? bounds.Max().y - height : (box.y - height) * LeadingShare(style.verticalAlign);
  return {bounds.x + Layout().lastLineEnd, top, 0, height};
}

bool TextBlock::IsCutOff() const { return !Layout().Fits(box); }

bool TextBlock::LacksGlyph() const { return Layout().lacksGlyph; }

void TextBlock::Draw(Batcher& batcher, const Placement& at, const Paint& paint) const {
  const TextLayout& lines = Layout();
  // DrawCoat divides by the font size, so a size of zero must not get past here.
  if (lines.glyphs.empty() || lines.fontSize <= 0 || paint.color.a <= 0) return;

  const Rect bounds = Bounds();
  const int rasterSize = RasterSizeFor(lines.fontSize * at.Magnification(bounds.Center()) * batcher.PixelDensity());
  const Vec2 corner = bounds.Min();
  // Outline and shadow shrink with the letters: a style size of 40 fitted at 30 turns an outline
  // of 4 into 3.
  const float shrinkage = lines.fontSize / style.size;
  const float outline = style.outlineWidth * shrinkage;
  const auto draw = [&](const Coat& coat) { DrawCoat(batcher, at, paint, lines, rasterSize, coat); };

  // Takes the outline's width too, so the shadow has the shape of the outlined letters.
  if (style.shadowOffset != Vec2(0)) draw({style.shadowColor, outline, corner + style.shadowOffset * shrinkage});
  if (outline > 0) draw({style.outlineColor, outline, corner});
  draw({.color = style.color, .offset = corner, .followsMarkup = true});
}

const TextLayout& TextBlock::Layout() const {
  // The edition is compared because a new default or font list can change the faces without any
  // setter being called here.
  if (!layout || layout->fontEdition != Fonts::Edition()) layout = TextLayout::Of(text, style, box);
  return *layout;
}
