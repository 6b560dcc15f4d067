/*
 * Checks the `.pixels` picture format: that it returns what was written, refuses damaged files and
 * agrees with the PNGs of the built content. The first two tests write into the fixture's data
 * folder; the last one reads the real assets and needs them built. `ReadPixels` gives either an
 * image or a text, whereas `Image::Load` gives an image or nothing and logs an error for a missing
 * file.
 */
#include "engine/render/PictureFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace {

/// Every pixel different, some of them see-through.
Image Gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The sum wraps past 255, so alpha jumps about: x = 7 in the first row gives 259, stored as
      // 3.
      const auto alpha = static_cast<std::uint8_t>(x * 37 + y * 11);
      image.At(x, y) =
          PictureFile::Premultiplied({static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 3), 200, alpha});
    }
  }
  return image;
}

class PictureFileTest : public EngineTest {
 protected:
  // Each call overwrites the same file, so its bytes must be read before the next call.
  std::filesystem::path Written(const Image& image) {
    const std::filesystem::path file = dataFolder.Path() / "picture.pixels";
    EXPECT_EQ(PictureFile::WritePixels(file, image), "");
    return file;
  }

  std::string Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }
};

TEST_F(PictureFileTest, PixelsComeBackAsTheyWereWritten) {
  for (const auto& [width, height] : {std::pair{1, 1}, {3, 7}, {130, 2}, {64, 64}}) {
    const Image image = Gradient(width, height);
    const std::optional<Image> read = Image::Load(Written(image));
    ASSERT_TRUE(read) << width << "x" << height;
    EXPECT_EQ(read->width, width);
    EXPECT_EQ(read->height, height);
    EXPECT_EQ(read->pixels, image.pixels) << width << "x" << height;
  }
}

TEST_F(PictureFileTest, DamagedOrForeignFilesAreRefused) {
  const std::string whole = Bytes(Written(Gradient(8, 8)));
  const std::string otherSize = Bytes(Written(Gradient(4, 4)));
  std::string tooLarge = whole, empty = whole, wider = whole;
  // Bytes 4 and 5 hold the width, low byte first, so 8 becomes 0x7f08.
  tooLarge[5] = '\x7f';  // 32,520 wide.
  empty.replace(4, 4, std::string(4, '\0'));
  wider[4] = '\x09';  // Nine wide, with eight columns of pixels.
  // The first twelve bytes are the header and the rest is the stream. In the case spliced from two
  // files both pieces are intact and merely disagree about the size, so checking each alone would
  // not catch it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"nothing", ""},
      {"a PNG", "\x89PNG\r\n\x1a\n"},
      {"a header alone", whole.substr(0, 12)},
      {"a cut stream", whole.substr(0, whole.size() - 9)},
      {"bytes after the stream", whole + "more"},
      {"a size the stream does not fill", otherSize.substr(0, 12) + whole.substr(12)},
      {"a larger header", wider},
      {"no pixels", empty},
      {"an impossible size", tooLarge},
  };
  for (const auto& [what, bytes] : cases) {
    const std::filesystem::path file = dataFolder.Write("damaged.pixels", bytes);
    EXPECT_TRUE(std::holds_alternative<std::string>(PictureFile::ReadPixels(file))) << what;
    EXPECT_FALSE(Image::Decode(file)) << what;
  }
  // This `Load` accounts for the one logged error; the refusals above stay silent and report
  // through their results.
  EXPECT_FALSE(Image::Load(dataFolder.Path() / "missing.pixels"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing.pixels")));
}

// `pixels` says that the picture is also kept as a `.pixels` file.
struct BuiltPicture {
  std::string name;
  bool opaque = false, pixels = false;
  JSON_FIELDS(name, opaque, pixels)
};

struct BuiltPictures {
  std::string root;
  std::vector<BuiltPicture> pictures;
  JSON_FIELDS(root, pictures)
};

// The content build keeps every picture in both forms, and the game reads the faster one: the same pixels as the PNG.
TEST_F(PictureFileTest, EveryBuiltPictureIsKeptInTheFasterFormWithTheSamePixels) {
  const std::optional<BuiltPictures> built = json::Load<BuiltPictures>(Assets::Root() / "pictures.json");
  ASSERT_TRUE(built);
  // `UI/bg_blue` is compared whatever its flags; up to five pictures not marked opaque join it, so
  // that premultiplied colours are compared too.
  std::vector<std::string> sampled = {"UI/bg_blue"};
  for (const BuiltPicture& picture : built->pictures) {
    ASSERT_TRUE(picture.pixels) << picture.name;
    const std::filesystem::path file = Assets::Root() / (built->root + picture.name + ".pixels");
    ASSERT_TRUE(std::filesystem::exists(file)) << picture.name;
    if (!picture.opaque && sampled.size() < 6) sampled.push_back(picture.name);
  }
  for (const std::string& name : sampled) {
    const SpriteHandle sprite = SpriteCatalog::Find(name);
    ASSERT_TRUE(sprite) << name;
    // Reads the PNG directly, past the catalogue, as the reference for the pixels that the game
    // gets.
    const PictureFile::Read png = PictureFile::ReadPng(Assets::Root() / sprite->address);
    ASSERT_TRUE(std::holds_alternative<Image>(png)) << name;
    EXPECT_EQ(sprite->texture->Pixels().pixels, std::get<Image>(png).pixels) << name;
  }
}

}  // namespace
