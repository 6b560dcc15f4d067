/*
 * Checks the halving of pictures against `MeanAround`, a plain reference that works pixel by
 * pixel. Random pixels from a fixed seed make a failure repeatable. The second test takes
 * `Halved`, checked by the first, as its reference for `HalveInto`.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

Image Noise(int width, int height) {
  Image image(width, height);
  for (Pixel& pixel : image.pixels) {
    const auto byte = [] { return static_cast<std::uint8_t>(Random::Range(0, 256)); };
    pixel = {byte(), byte(), byte(), byte()};
  }
  return image;
}

/// Each channel the mean of the two by two it stands for, rounded half up; the last row and column stand in for a
/// missing neighbour.
Pixel MeanAround(const Image& image, int x, int y) {
  // In a picture seven wide, the last column has x = 3 and wants columns 6 and 7; 7 is cut back to
  // 6, which then counts twice.
  const int right = std::min(2 * x + 1, image.width - 1), below = std::min(2 * y + 1, image.height - 1);
  const Pixel four[] = {image.At(2 * x, 2 * y), image.At(right, 2 * y), image.At(2 * x, below), image.At(right, below)};
  const auto mean = [&](std::uint8_t Pixel::*channel) {
    // Starting at 2 rounds half up in the division by 4: 0, 0, 1, 1 gives 4 / 4 = 1, while 0, 0,
    // 0, 1 gives 3 / 4 = 0.
    int sum = 2;
    for (const Pixel& pixel : four) sum += pixel.*channel;
    return static_cast<std::uint8_t>(sum / 4);
  };
  return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

TEST(ImageTest, HalvingTakesTheMeanOfEachChannelOfOddAndEvenSizes) {
  Random::Seed(7);
  const Image white(3, 3, {255, 255, 255, 255});
  EXPECT_EQ(white.Halved().pixels, Image(2, 2, {255, 255, 255, 255}).pixels);

  for (const auto& [width, height] : {std::pair{1, 1}, {1, 6}, {7, 1}, {7, 6}, {8, 9}, {33, 17}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    const Image image = Noise(width, height);
    const Image half = image.Halved();
    ASSERT_EQ(half.width, (width + 1) / 2);
    ASSERT_EQ(half.height, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
      for (int x = 0; x < half.width; ++x) ASSERT_EQ(half.At(x, y), MeanAround(image, x, y)) << x << "," << y;
    }
  }
}

TEST(ImageTest, HalvingIntoALargerPictureLeavesTheRestAlone) {
  Random::Seed(8);
  const Image image = Noise(5, 4);
  const Pixel frame{1, 2, 3, 4};
  Image framed(5, 4, frame);
  // Five by four halves to three by two, so columns 1 to 3 and rows 1 to 2 change and the rest
  // keeps `frame`.
  image.HalveInto(framed, 1, 1);
  const Image half = image.Halved();
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      const bool inside = x >= 1 && x <= half.width && y >= 1 && y <= half.height;
      EXPECT_EQ(framed.At(x, y), inside ? half.At(x - 1, y - 1) : frame) << x << "," << y;
    }
  }
}

}  // namespace
