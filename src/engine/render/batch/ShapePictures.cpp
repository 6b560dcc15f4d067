/*
 * Supplies rounded boxes and ellipses, filled or as lines, in two forms: as a small picture to
 * stretch and as an outline of points. For reduces a shape to a radius and a line width in texels,
 * and shapes that agree in both share one texture, whatever their size. OutlineOf works from the
 * box itself and needs no picture.
 */
#include "engine/render/batch/ShapePictures.h"

#include "engine/render/Texture.h"

namespace drawing {

namespace {

constexpr float kLargestCorner = 128;  // In texels.
constexpr int kStepsPerCorner = 12;

Image PaintRoundedSquare(int side, int radius, int line) {
  Image image(side, side);
  const float half = side / 2.0f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius);
      // The depth inside the rounded edge, in texels. With side 7 and radius 3, the middle texel
      // has 3.5, the middle of an edge 0.5 and the corner texel about -0.54, which leaves it
      // empty.
      const float depth = radius - Length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
      // A line is the filled shape less the same shape drawn in by the line's width; a line of 0
      // means filled.
      const float cover = Clamp01(depth + 0.5f) - (line > 0 ? Clamp01(depth - line + 0.5f) : 0);
      const auto level = static_cast<std::uint8_t>(RoundToInt(cover * 255));
      image.At(x, y) = {level, level, level, level};
    }
  }
  return image;
}

float CornerRadiusOf(const Shape& shape, Vec2 size) {
  const float largest = std::min(size.x, size.y) / 2;
  return shape.ellipse ? largest : Clamp(shape.cornerRadius, 0, largest);
}

}  // namespace

Sprite ShapePictures::For(const Shape& shape, Vec2 size, float lineWidth) {
  const float radius = CornerRadiusOf(shape, size);
  const float corner = std::max({radius, lineWidth, 1.0f});
  // Corners above the limit are painted smaller and stretched: a radius of 256 gives 0.5, hence
  // 128 texels. The minimum of 1 in `corner` keeps the divisor from being 0.
  const float texelsPerUnit = std::min(1.0f, kLargestCorner / corner);
  // The line is rounded up, so that a thin one still gets a whole texel instead of turning into 0,
  // which would fill the shape.
  const int radiusTexels = RoundToInt(radius * texelsPerUnit), lineTexels = CeilToInt(lineWidth * texelsPerUnit);
  const int edge = std::max(radiusTexels, lineTexels);
  const int side = 2 * edge + 1;

  std::shared_ptr<Texture>& texture = textures[{radiusTexels, lineTexels}];
  if (!texture)
    texture = Texture::Still(side, side, [=] { return PaintRoundedSquare(side, radiusTexels, lineTexels); });

  // The cut runs through the middle texel, so that only that one is stretched.
  const float border = shape.ellipse ? 0 : side / 2.0f / texelsPerUnit;
  return {.texture = texture, .size = Vec2(side / texelsPerUnit), .border = {border, border, border, border}};
}

std::vector<Vec2> OutlineOf(const Shape& shape, const Rect& box) {
  const Vec2 radius = shape.ellipse ? box.Size() / 2.0f : Vec2(CornerRadiusOf(shape, box.Size()));
  const Vec2 reach = box.Size() / 2.0f - radius;
  const Vec2 sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> outline;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Both ends of a quarter are included, so it gives 13 points, and the straight sides arise
    // between one quarter's last point and the next one's first. For an ellipse these two
    // coincide, which RegionsAround tidies up.
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const float angle = (quarter + static_cast<float>(step) / kStepsPerCorner) * kPi / 2;
      outline.push_back(box.Center() + sides[quarter] * reach + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
  }
  return outline;
}

}  // namespace drawing
