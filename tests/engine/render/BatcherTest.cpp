/*
 * Draws small scenes and compares pixels, or counts draw calls, triangles and picture loads. Tests
 * that need pixels go through `Render`, which hooks the drawing into the engine's overlay and
 * captures the frame; those that need only numbers go through `Count`, which uses a batcher of its
 * own. Textures and the last frame's picture can carry over from one `Render` to the next, and
 * several tests depend on that order. A few tests near the end read picture files and the
 * catalogue instead.
 */
#include "engine/render/Batcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture.h"
#include "engine/render/device/GraphicsDevice.h"
#include "engine/text/TextBlock.h"
#include "engine/window/Application.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Rect kWhole{0, 0, 100, 100};

// The painter holds its own copy of the image, so it can run long after the caller's picture is
// gone.
SpriteHandle SpriteOf(const Image& image, bool opaque = false) {
  return Sprite::Of(Texture::Still(
      image.width, image.height, [=] { return image; }, opaque));
}

/// `left` in its first eight columns, `right` in the other 24.
SpriteHandle TwoColours(Pixel left, Pixel right) {
  Image image(32, 32, right);
  for (int y = 0; y < 32; ++y) std::fill_n(&image.At(0, y), 8, left);
  return SpriteOf(image);
}

// Adds up the differences of red, green and blue and allows 6 in all, which leaves room for
// rounding. Alpha is not compared, so expected colours may leave it out.
MATCHER_P(IsAbout, wanted, "") {
  *result_listener << fmt::format("is {} {} {}", arg.r, arg.g, arg.b);
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 6;
}

class BatcherTest : public EngineTest {
 protected:
  using Drawing = std::function<void(Batcher&)>;

  // The black shape gives each drawing the same opaque ground within the 100 by 100 that the tests
  // look at. The handler holds `drawing` by reference, so it must not be called once this returns.
  Image Render(const Drawing& drawing) {
    Object listener;
    Application::onDrawOverlay.Add(&listener, [&](Batcher& batcher) {
      batcher.DrawShape({.fill = {0, 0, 0, 1}}, {}, kWhole);
      drawing(batcher);
    });
    return engine->Capture();
  }

  /// By a batcher that never sees a graphics context.
  static FrameStats Count(const Drawing& drawing) {
    Batcher batcher;
    batcher.BeginFrame({});
    drawing(batcher);
    return batcher.EndFrame();
  }

  SpriteHandle red = SpriteOf(Image(4, 4, kRed));
};

TEST_F(BatcherTest, PaintsColourEffects) {
  // Each effect is applied to pure red over pure blue. Half alpha leaves 128 of each, additive
  // keeps both at 255, and full grey turns red into its brightness, 0.299 × 255 ≈ 76. A hue shift
  // of 360 is a full turn and changes nothing. A key set to red lets the blue through, while the
  // default key spares red.
  const std::pair<Material, Pixel> cases[] = {
      {{}, kRed},
      {{.flash = 1}, kWhite},
      {{.glaze = 0.5f}, {255, 128, 128}},
      {{.grey = 1}, {76, 76, 76}},
      {{.hueShift = 360}, kRed},
      {{.alpha = 0.5f}, {128, 0, 128}},
      {{.tint = {0.5f, 1, 1, 1}}, {128, 0, 0}},
      {{.additive = true}, {255, 0, 255}},
      {{.chromaKey = ChromaKey{.keyColor = {1, 0, 0, 1}}}, kBlue},
      {{.chromaKey = ChromaKey()}, kRed},
  };
  for (const auto& entry : cases) {
    const Image image = Render([&](Batcher& batcher) {
      batcher.DrawShape({.fill = {0, 0, 1, 1}}, {}, kWhole);
      batcher.DrawSprite(*red, {}, kWhole, {.material = &entry.first});
    });
    EXPECT_THAT(image.At(50, 50), IsAbout(entry.second)) << "case " << &entry - cases;
  }
}

TEST_F(BatcherTest, TheGreenScreenKeyCutsOnlyTheGreenAndItsShadow) {
  const ChromaKey key;
  const Material keyed{.chromaKey = key};
  const std::pair<Pixel, bool> cases[] = {
      {kGreen, false},
      {{0, 128, 0, 255}, false},  // The screen, and a shadow cast on it.
      {{79, 180, 46, 255}, true},
      {{40, 120, 50, 255}, true},  // A green robe and its shade.
      {kRed, true},
      {kWhite, true},
  };
  for (const auto& [colour, kept] : cases) {
    const SpriteHandle sprite = SpriteOf(Image(4, 4, colour));
    const Image image = Render([&](Batcher& batcher) {
      batcher.DrawShape({.fill = {0, 0, 1, 1}}, {}, kWhole);
      batcher.DrawSprite(*sprite, {}, kWhole, {.material = &keyed});
    });
    EXPECT_THAT(image.At(50, 50), IsAbout(kept ? colour : kBlue)) << "case " << &colour - &cases[0].first;
  }
}

TEST_F(BatcherTest, FillsShowTheirShare) {
  using enum Fill::Method;
  using enum Fill::Origin;
  // Which quarters show, clockwise from the top right.
  const std::pair<Fill, std::string> cases[] = {
      {{Horizontal, Left, true, 0.5f}, "..##"}, {{Horizontal, Right, true, 0.5f}, "##.."},
      {{Vertical, Bottom, true, 0.5f}, ".##."}, {{Radial, Top, true, 0.75f}, "###."},
      {{Radial, Top, false, 0.25f}, "...#"},    {{Radial, Bottom, true, 0.25f}, "..#."},
      {{Radial, Top, true, 7}, "####"},         {{Horizontal, Left, true, NAN}, "...."},
  };
  for (const auto& entry : cases) {
    const Image image =
        Render([&](Batcher& batcher) { batcher.DrawSprite(*red, {}, kWhole, {}, {.fill = entry.first}); });
    std::string shown;
    for (const Pixel pixel : {image.At(75, 25), image.At(75, 75), image.At(25, 75), image.At(25, 25)}) {
      shown += pixel == kRed ? '#' : '.';
    }
    EXPECT_EQ(shown, entry.second);
  }
}

TEST_F(BatcherTest, SlicesFlipsTilesAndScrolls) {
  Sprite sprite = *TwoColours(kGreen, kBlue);
  sprite.border = {10, 10, 10, 10};
  const Material scrolled{.textureOffset = {0.5f, 0}};
  // Sliced, the first row is green up to x = 8 and blue at 12; a plain stretch to 100 would put
  // the edge at 25. Flipping mirrors that, so 96 is green and 4 blue. Tiles repeat every 32, so
  // the second is green from 32 to 40, which 36 hits and 44 misses. The scrolled row is stretched:
  // x = 60 reads 0.6 + 0.5, wraps to 0.1 and lies in the green first quarter, while 10 reads 0.6,
  // which is blue.
  const Image image = Render([&](Batcher& batcher) {
    batcher.DrawSprite(sprite, {}, {0, 0, 100, 20});
    batcher.DrawSprite(sprite, {}, {0, 20, 100, 20}, {}, {.flipX = true});
    batcher.DrawSprite(sprite, {}, {0, 40, 100, 20}, {}, {.tiled = true});
    batcher.DrawSprite(sprite, {}, {0, 60, 100, 20}, {.material = &scrolled}, {.sliced = false});
  });
  for (const Vec2i& at : {Vec2i(4, 10), {96, 30}, {36, 50}, {60, 70}})
    EXPECT_THAT(image.At(at.x, at.y), IsAbout(kGreen));
  for (const Vec2i& at : {Vec2i(12, 10), {4, 30}, {44, 50}, {10, 70}})
    EXPECT_THAT(image.At(at.x, at.y), IsAbout(kBlue));
}

TEST_F(BatcherTest, ClipsNestAndAHoleLeavesNoSeams) {
  const Image image = Render([&](Batcher& batcher) {
    // The clips overlap from 10 to 90: the first starts at 10, and the second, 45 wide at scale 2,
    // ends at 90.
    batcher.PushClip({}, {10, 10, 200, 200});
    batcher.PushClip(Placement::Scale({2, 2}), {0, 0, 45, 45});
    batcher.PushHole({.ellipse = true}, {}, {30.3f, 30.7f, 40, 40});
    // Being half transparent, the fill gives seams away: where two pieces around the hole
    // overlapped, red would be about 191 instead of 128, and a gap would stay black.
    batcher.DrawShape({.fill = {1, 0, 0, 0.5f}}, {}, kWhole);
    batcher.PopHole();
    batcher.PopClip();
    batcher.PopClip();
  });
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const float beyondHole = Distance(Vec2(x, y) + 0.5f, Vec2(50.3f, 50.7f)) - 20;
      // Pixels within one of the hole's rim may be partly covered and are left out.
      if (std::abs(beyondHole) < 1) continue;
      const bool shown = beyondHole > 0 && Rect{10, 10, 80, 80}.Contains(Vec2(x, y));
      ASSERT_THAT(image.At(x, y), IsAbout(shown ? Pixel{128, 0, 0} : kBlack)) << x << ", " << y;
    }
  }
}

TEST_F(BatcherTest, ATargetIsShownUpright) {
  const auto target = Texture::Target(10, 10);
  const Image image = Render([&](Batcher& batcher) {
    batcher.PushTarget(target, {0, 0, 1, 1});
    // Red fills the top half of the blue target, so a target shown upside down would swap the two
    // colours.
    batcher.DrawSprite(*red, {}, {0, 0, 10, 5});
    batcher.PopTarget();
    batcher.DrawSprite(*Sprite::Of(target), {}, kWhole);
  });
  EXPECT_EQ(image.At(50, 20), kRed);
  EXPECT_EQ(image.At(50, 80), kBlue);
}

// Drawn before it is drawn into, a target shows what it held until then, also in a frame redrawn where it changed.
TEST_F(BatcherTest, ATargetShownBeforeItIsDrawnIntoShowsItsLastPixels) {
  const auto target = Texture::Target(10, 10);
  const auto fill = [&](Batcher& batcher, const Color& colour) {
    batcher.PushTarget(target, colour);
    batcher.PopTarget();
  };
  Render([&](Batcher& batcher) { fill(batcher, {1, 0, 0, 1}); });
  const Image image = Render([&](Batcher& batcher) {
    // Both halves sample the same target in one frame, so the two draws must stay on their own
    // sides of the fill; gathered into one, they would show the same colour.
    batcher.DrawSprite(*Sprite::Of(target), {}, {0, 0, 50, 100});
    fill(batcher, {0, 0, 1, 1});
    batcher.DrawSprite(*Sprite::Of(target), {}, {50, 0, 50, 100});
  });
  EXPECT_EQ(image.At(25, 50), kRed);
  EXPECT_EQ(image.At(75, 50), kBlue);
}

// The graphics card's textures of big pictures are kept when the pictures go, and made ahead in a quiet frame, for the
// next of their size: what that one shows is its own, and a target given one starts out transparent.
TEST_F(BatcherTest, ABigPictureGivenAnotherOnesTextureShowsOnlyItsOwn) {
  constexpr int kSide = 600;  // Too big for the atlas.
  const auto big = [&](Pixel colour) { return SpriteOf(Image(kSide, kSide, colour), true); };
  const auto show = [&](const SpriteHandle& sprite) {
    return Render([&](Batcher& batcher) { batcher.DrawSprite(*sprite, {}, kWhole); }).At(50, 50);
  };
  EXPECT_EQ(show(big(kRed)), kRed);  // Gone after its frame; a quiet one follows.
  Render([](Batcher&) {});
  EXPECT_EQ(show(big(kGreen)), kGreen);
  EXPECT_EQ(show(big(kBlue)), kBlue);

  // Nothing is drawn into the target, so leftovers of an earlier picture would show here; white
  // means that it is transparent.
  const auto target = Texture::Target(kSide, kSide);
  const Image image = Render([&](Batcher& batcher) {
    batcher.DrawShape({.fill = {1, 1, 1, 1}}, {}, kWhole);
    batcher.DrawSprite(*Sprite::Of(target), {}, kWhole);
  });
  EXPECT_EQ(image.At(50, 50), kWhite);
}

// A big picture that its owner keeps but no frame shows leaves the graphics card after a while, and is read again, with
// its own pixels, when it shows: also in a texture that another picture's freeing left spare.
TEST_F(BatcherTest, ABigPictureHiddenForAWhileIsFreedAndReadAgainWhenItShows) {
  constexpr int kSide = 600;  // Too big for the atlas.
  int reads = 0;
  // The handle lives to the end of the test, so its texture is freed for being hidden, not for
  // losing its owner.
  const SpriteHandle kept = Sprite::Of(Texture::Still(kSide, kSide, [&] {
    ++reads;
    return Image(kSide, kSide, kGreen);
  }));
  const auto show = [&](const SpriteHandle& sprite) {
    return Render([&](Batcher& batcher) { batcher.DrawSprite(*sprite, {}, kWhole); }).At(50, 50);
  };
  EXPECT_EQ(show(kept), kGreen);
  EXPECT_EQ(show(SpriteOf(Image(kSide, kSide, kRed), true)), kRed);
  Render([](Batcher&) {});  // The red one goes with the last frame that drew it; its texture is kept spare.
  const auto pictureBytes = [&] { return engine->GraphicsMemory().pictures; };
  // 600 × 600 × 4 = 1,440,000 bytes, the kept picture alone: the spare texture is not counted.
  EXPECT_EQ(pictureBytes(), size_t{kSide} * kSide * 4);

  for (int i = 0; i < drawing::GraphicsDevice::kFramesKeptHidden; ++i) Render([](Batcher&) {});
  EXPECT_EQ(pictureBytes(), 0);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(show(kept), kGreen);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(pictureBytes(), size_t{kSide} * kSide * 4);
}

TEST_F(BatcherTest, AFullAtlasIsRefilledWithinTheFrame) {
  constexpr int kCount = 50;  // More than fit.
  const auto shade = [](int i) { return Pixel{static_cast<std::uint8_t>(i * 5), 0, 0, 255}; };
  const Image image = Render([&](Batcher& batcher) {
    // Each picture lies two pixels to the right of the one before, which leaves a strip two wide
    // of each in view. If refilling the atlas overwrote a picture whose draw was still waiting,
    // its strip would show another shade. The handles are temporaries, gone before the frame ends.
    for (int i = 0; i < kCount; ++i) {
      batcher.DrawSprite(*SpriteOf(Image(512, 512, shade(i))), {}, {i * 2.0f, 0, 512, 512});
    }
  });
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(image.At(i * 2, 50), shade(i)) << i;
}

// Frame after frame, the picture is rasterised again only where it changed, and comes out as if it were drawn whole:
// after nothing, a move, a swap of the order of two overlapping sprites, a new colour, and new pixels in a texture,
// twice.
TEST_F(BatcherTest, AFrameRedrawnWhereItChangedEqualsOneDrawnWhole) {
  const std::shared_ptr<Texture> changing = Texture::Still(8, 8, [] { return Image(8, 8, kBlue); });
  const SpriteHandle shown = Sprite::Of(changing), green = SpriteOf(Image(4, 4, kGreen));
  struct Step {
    float redX = 10;
    bool greenOnTop = true;
    Color shape{1, 1, 1, 1};
    Pixel texture = kBlue;
  };
  const Color black{0, 0, 0, 1};
  const std::vector<Step> steps = {{},
                                   {},
                                   {.redX = 12},
                                   {.redX = 12, .greenOnTop = false},
                                   {.redX = 12, .greenOnTop = false, .shape = black},
                                   {.redX = 12, .greenOnTop = false, .shape = black, .texture = kRed},
                                   {.redX = 12, .greenOnTop = false, .shape = black, .texture = kGreen}};
  const auto drawing = [&](const Step& step) {
    return [&, step](Batcher& batcher) {
      batcher.DrawShape({.fill = step.shape}, {}, {60, 60, 30, 30});
      batcher.DrawSprite(*shown, {}, {70, 0, 20, 20});
      if (!step.greenOnTop) batcher.DrawSprite(*green, {}, {14, 10, 20, 20});
      batcher.DrawSprite(*red, {}, {step.redX, 10, 20, 20});
      if (step.greenOnTop) batcher.DrawSprite(*green, {}, {14, 10, 20, 20});
    };
  };
  Pixel shownColour = kBlue;
  const auto paintTexture = [&](Pixel colour) {
    // Replaces the pixels only when the colour differs from the one shown, so a repeated step
    // leaves the texture untouched and the frame can count as unchanged.
    if (std::exchange(shownColour, colour) != colour) changing->Replace([=] { return Image(8, 8, colour); });
  };
  std::vector<Image> retained;
  std::vector<float> rasterised;
  for (const Step& step : steps) {
    paintTexture(step.texture);
    retained.push_back(Render(drawing(step)));
    rasterised.push_back(engine->LastFrame().rasterised);
  }
  // `rasterised` is the share of the frame drawn again: 1 for the first, which has no earlier
  // frame to reuse, and 0 when nothing changed.
  EXPECT_EQ(rasterised.front(), 1);
  EXPECT_EQ(rasterised.at(1), 0) << "nothing changed";
  for (size_t i = 2; i < steps.size(); ++i) {
    EXPECT_GT(rasterised[i], 0) << i;
    EXPECT_LT(rasterised[i], 0.05f) << i;
  }
  // In this second pass each step is the first frame of a new engine and must match the running
  // engine's picture exactly. `shownColour` still holds the last step's green, so step 0 puts the
  // blue back.
  for (size_t i = 0; i < steps.size(); ++i) {
    StartEngine();  // Its first frame is drawn whole.
    paintTexture(steps[i].texture);
    EXPECT_TRUE(Render(drawing(steps[i])).pixels == retained[i].pixels) << i;
  }
}

TEST_F(BatcherTest, PicturesOfEveryHeightFitTheAtlasTogether) {
  const FrameStats stats = Count([&](Batcher& batcher) {
    // Sides run from 8 to 504, 32 pictures with 2,795,520 pixels together. A single draw call
    // means that they share one atlas. The images can be empty because counting does not run the
    // painters.
    for (int side = 8; side <= 512; side += 16) {
      batcher.DrawSprite(*Sprite::Of(Texture::Still(side, side, [] { return Image(); })), {}, {0, 0, 512, 512});
    }
  });
  EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(BatcherTest, SpritesTextShapesAndClipsShareOneDrawCallAndLoadNoPixelsUnseen) {
  int loads = 0;
  const SpriteHandle lazy = Sprite::Of(Texture::Still(8, 8, [&] { return ++loads, Image(8, 8); }));
  // Effects, even additive blending, must travel with the sprite: a change of device state for
  // them would split the batch.
  const Material flashing{.flash = 1, .hueShift = 90, .additive = true};
  TextBlock text;
  text.SetText("12 胜");
  const FrameStats stats = Count([&](Batcher& batcher) {
    batcher.DrawSprite(*lazy, {}, kWhole);
    batcher.PushClip({}, {0, 0, 50, 50});
    text.Draw(batcher, {});
    batcher.DrawShape({.cornerRadius = 8, .lineWidth = 2}, {}, kWhole);
    batcher.PopClip();
    batcher.DrawSprite(*red, {}, kWhole, {.material = &flashing});
  });
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(loads, 0);
}

TEST_F(BatcherTest, OnlyAnOpaqueBackdropOverTheWholeFrameDropsWhatLiesUnderIt) {
  const SpriteHandle backdrop = SpriteOf(Image(600, 8, kBlue), true);
  const auto triangles = [&](float height, float alpha) {
    return Count([&](Batcher& batcher) {
             batcher.DrawSprite(*red, {}, kWhole);
             // A sprite is two triangles, so 2 means the red one beneath was dropped and 4 that
             // both stayed. A height of 1279 leaves the last row uncovered, and a colour alpha of
             // 0.9 lets the red show through although the texture is opaque.
             batcher.DrawSprite(*backdrop, {}, {0, 0, 720, height}, {.color = {1, 1, 1, alpha}});
           })
        .triangles;
  };
  EXPECT_EQ(triangles(1280, 1), 2);
  EXPECT_EQ(triangles(1279, 1), 4);
  EXPECT_EQ(triangles(1280, 0.9f), 4);
}

// Pictures shown for the first time are read side by side: a small one in the atlas, one halved there, a large one
// alone, and one whose reading fails and falls back to its painter. Shown at another size later, the halved one is
// read again.
TEST_F(BatcherTest, DrawsPicturesThatAreFetchedAhead) {
  std::atomic<int> fetches = 0;
  const auto fetched = [&](int width, Pixel colour, bool fails) {
    const Image image(width, 4, colour);
    // The first function paints and the last one fetches; when fetching returns nothing, the
    // painter supplies the pixels. The count is atomic because fetches may run at the same time.
    return Sprite::Of(Texture::Still(
        width, 4, [=] { return image; }, true,
        [=, &fetches]() -> std::optional<Image> {
          ++fetches;
          return fails ? std::nullopt : std::optional(image);
        }));
  };
  const SpriteHandle small = fetched(4, kGreen, false), large = fetched(600, kBlue, false),
                     failing = fetched(4, kRed, true), halved = fetched(400, kWhite, false);
  const Image frame = Render([&](Batcher& batcher) {
    batcher.DrawSprite(*small, {}, {0, 0, 30, 100});
    batcher.DrawSprite(*large, {}, {30, 0, 30, 100});
    batcher.DrawSprite(*failing, {}, {60, 0, 30, 100});
    batcher.DrawSprite(*halved, {}, {90, 0, 10, 100});
  });
  EXPECT_THAT(frame.At(10, 50), IsAbout(kGreen));
  EXPECT_THAT(frame.At(45, 50), IsAbout(kBlue));
  EXPECT_THAT(frame.At(75, 50), IsAbout(kRed));
  EXPECT_THAT(frame.At(95, 50), IsAbout(kWhite));
  // One fetch each, the failing one included. This is checked before `halved` is drawn 100 wide
  // instead of 10, which reads it once more.
  EXPECT_EQ(fetches, 4);

  const Image later = Render([&](Batcher& batcher) { batcher.DrawSprite(*halved, {}, kWhole); });
  EXPECT_THAT(later.At(50, 50), IsAbout(kWhite));
}

TEST_F(BatcherTest, PicturesAreReadPremultipliedAndFaultyFilesAreRefused) {
  Image picture(2, 1, kGreen);
  picture.At(1, 0) = {64, 32, 0, 128};  // Premultiplied, as in memory.
  ASSERT_TRUE(picture.SavePng(dataFolder.Path() / "picture.png"));
  const std::optional<Image> read = Image::Load(dataFolder.Path() / "picture.png");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 2);
  EXPECT_EQ(read->At(0, 0), kGreen);
  // PNG stores colour without alpha multiplied in, so 64 and 32 at alpha 128 go out as about 127
  // and 64 and must round back to the same values.
  EXPECT_EQ(read->At(1, 0), picture.At(1, 0));

  dataFolder.Write("broken.png", "\x89PNG but no more");
  EXPECT_FALSE(Image::Load(dataFolder.Path() / "broken.png"));
  EXPECT_FALSE(Image::Load(dataFolder.Path() / "missing.png"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.png"), testing::HasSubstr("missing.png")));
}

TEST_F(BatcherTest, TheCatalogFindsPicturesByAddressNameAndAtlas) {
  std::filesystem::create_directories(dataFolder.Path() / "Root/Icons");
  ASSERT_TRUE(Image(2, 2, kGreen).SavePng(dataFolder.Path() / "Root/Icons/a.png"));
  dataFolder.Write("pictures.json", R"({"root": "Root/", "pictures": [
      {"name": "Icons/a", "digest": "1", "width": 2, "height": 2, "size": [8, 8], "border": [1, 2, 3, 4]},
      {"name": "Icons/lost", "digest": "2", "width": 2, "height": 2}]})");
  ASSERT_TRUE(SpriteCatalog::Open(dataFolder.Path()));

  // Address, bare name and atlas lead to the same sprite. No `.spriteatlas` file is written here,
  // so the atlas has to be found from the listed pictures.
  const SpriteHandle sprite = SpriteCatalog::Find("Root/Icons/a.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->border.right, 3);
  EXPECT_EQ(sprite->texture->Pixels().At(1, 1), kGreen);
  EXPECT_EQ(SpriteCatalog::Find("Icons/a"), sprite);
  EXPECT_EQ(SpriteCatalog::FindInAtlas("Root/Icons/Icons.spriteatlas", "a.png"), sprite);
  EXPECT_TRUE(SpriteCatalog::HasAtlas("Root/Icons/Icons.spriteatlas"));
  EXPECT_FALSE(SpriteCatalog::HasAtlas("Root/Other/Other.spriteatlas"));
  EXPECT_FALSE(SpriteCatalog::Find("Icons/b"));

  // A listed picture without a file is still found; reading its pixels gives default ones and logs
  // an error. The unlisted `Icons/b` above logs nothing, as the single error shows.
  EXPECT_EQ(SpriteCatalog::Find("Icons/lost")->texture->Pixels().At(1, 1), Pixel());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Icons/lost.png")));
}

TEST_F(BatcherTest, AnOutlineSurroundsTheLettersAndFillsTheirHoles) {
  TextBlock text;
  text.SetText("[color=#00ff00]B[/color]");
  text.SetStyle({.size = 80, .outlineWidth = 9, .outlineColor = {1, 0, 0, 1}});
  const Image image = Render([&](Batcher& batcher) {
    batcher.DrawShape({.fill = {0, 0, 1, 1}}, {}, kWhole);
    text.Draw(batcher, Placement::Move({20, 0}));
  });
  EXPECT_GT(std::ranges::count(image.pixels, kGreen), 1000);
  EXPECT_GT(std::ranges::count(image.pixels, kRed), 1000);
  // This box lies within the outlined letter, so blue in it would mean a hole of the B left open.
  // Blends of green and red at the letter's edge pass, as neither has blue.
  for (int y = 25; y < 70; ++y) {
    for (int x = 25; x < 55; ++x) ASSERT_EQ(image.At(x, y).b, 0) << x << ", " << y;
  }
}

}  // namespace
