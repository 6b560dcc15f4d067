#include "engine/text/GlyphPainter.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "tests/support/EngineTest.h"

namespace {

class GlyphPainterTest : public EngineTest {
 protected:
  /// A letter of the display face at 40 pixels, grown by `outline`.
  const FontFace::Picture& Letter(char letter, float outline) {
    std::vector<FontFace::Glyph> glyphs;
    face.Shape(std::string(1, letter), 0, 1, glyphs);
    return face.PictureOf(glyphs.at(0).id, kSize, outline);
  }
  static Image PixelsOf(const FontFace::Picture& picture) { return picture.sprite.texture->Pixels(); }

  /// The first and the last pixel of a row that are covered more than half.
  static Vec2i CoveredInRow(const Image& image, int y) {
    Vec2i span(image.width, -1);
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a > 127) span = {std::min(span.x, x), x};
    }
    return span;
  }

  static constexpr int kSize = 40;
  FontFace face{Assets::Root() / "fonts/display.ttf", 0, true};
};

TEST_F(GlyphPainterTest, AnOutlineGrowsTheLetterByItsWidthAllRound) {
  for (const float outline : {1.0f, 2.5f, 4.0f}) {
    const FontFace::Picture &plainLetter = Letter('I', 0), &grownLetter = Letter('I', outline);
    const Image plain = PixelsOf(plainLetter), grown = PixelsOf(grownLetter);
    // The grown letter covers at least what the plain one does, where the plain one lies in its picture.
    const Vec2i shift(RoundToInt((plainLetter.box.x - grownLetter.box.x) * kSize),
                      RoundToInt((plainLetter.box.y - grownLetter.box.y) * kSize));
    for (int y = 0; y < plain.height; ++y) {
      for (int x = 0; x < plain.width; ++x) {
        ASSERT_GE(grown.At(x + shift.x, y + shift.y).a, plain.At(x, y).a) << outline << " at " << x << ", " << y;
      }
    }
    // A bar grows by the outline on either side, to within the smoothing of its edges.
    const Vec2i bar = CoveredInRow(plain, plain.height / 2), grownBar = CoveredInRow(grown, plain.height / 2 + shift.y);
    EXPECT_NEAR(bar.x + shift.x - grownBar.x, outline, 1.0f) << outline;
    EXPECT_NEAR(grownBar.y - bar.y - shift.x, outline, 1.0f) << outline;
    for (const Pixel& pixel : grown.pixels) ASSERT_TRUE(pixel.r == pixel.a && pixel.g == pixel.a && pixel.b == pixel.a);
  }
}

TEST_F(GlyphPainterTest, TheSmallHolesOfLettersFillWithoutSpecks) {
  // The counter of an "e" is narrower than twice the outline of a heading: grown, it is closed.
  const Image grown = PixelsOf(Letter('e', 4));
  int emptyInside = 0;
  for (int y = grown.height / 3; y < 2 * grown.height / 3; ++y) {
    for (int x = grown.width / 3; x < 2 * grown.width / 3; ++x) emptyInside += grown.At(x, y).a == 0;
  }
  EXPECT_EQ(emptyInside, 0);
}

}  // namespace
