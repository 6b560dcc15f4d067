// What drawing costs: a busy frame, batched only or rasterised too, and text that changes every frame.
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextBlock.h"
#include "engine/window/Application.h"
#include "engine/window/Engine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

SpriteHandle PlainSprite(int width, int height, Pixel color) {
  return Sprite::Of(Texture::Still(
      width, height, [=] { return Image(width, height, color); }, color.a == 255));
}

Placement Scattered(int index) { return Placement::Move(Vec2(index * 37 % 680, index * 91 % 1240)); }

/// The time of a rasterised frame includes reading it back.
void MeasureFrames(benchmark::State& state, bool rasterised, const std::function<void(Batcher&)>& draw) {
  const TemporaryFolder folder;
  Engine engine({.dataFolder = folder.Path(), .headless = true});
  Object listener;
  Application::onDraw.Add(&listener, draw);
  // The same frame again would be rasterised in no time: each is drawn whole, as if it all had moved.
  const auto frame = [&] {
    engine.RedrawWhole();
    rasterised ? void(engine.Capture()) : void(engine.CountDrawing());
  };
  frame();  // Compiles the shaders and fills the atlas.
  for ([[maybe_unused]] auto _ : state) frame();
  state.counters["draw calls"] = engine.CountDrawing().drawCalls;
}

void TwoLayersAnd2000Sprites(benchmark::State& state) {
  const SpriteHandle ground = PlainSprite(720, 1280, {80, 180, 50, 255});
  const SpriteHandle mist = PlainSprite(720, 1280, {30, 30, 30, 30});
  const SpriteHandle unit = PlainSprite(48, 48, {40, 120, 200, 220});
  const Material hit{.flash = 0.5f};
  MeasureFrames(state, state.range(0), [&](Batcher& batcher) {
    for (const SpriteHandle& layer : {ground, mist}) batcher.DrawSprite(*layer, {}, {0, 0, 720, 1280});
    for (int i = 0; i < 2000; ++i) {
      batcher.DrawSprite(*unit, Scattered(i), {0, 0, 32, 32}, {.material = i % 20 == 0 ? &hit : nullptr});
    }
  });
}
BENCHMARK(TwoLayersAnd2000Sprites)->ArgName("rasterised")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void HundredNewDamageNumbers(benchmark::State& state) {
  TextBlock label;
  label.SetStyle({.outlineWidth = 3});
  int damage = 0;
  MeasureFrames(state, false, [&](Batcher& batcher) {
    for (int i = 0; i < 100; ++i) {
      label.SetText(ToText(++damage % 100000));
      label.Draw(batcher, Scattered(i));
    }
  });
}
BENCHMARK(HundredNewDamageNumbers)->Unit(benchmark::kMillisecond);

/// The letters of a heading, as a screen that opens shows them for the first time: without an outline (0), and with
/// the outline of 4 pixels that headings and titles have (4).
void PaintLetters(benchmark::State& state) {
  constexpr int kSize = 32;
  FontFace face(Assets::Root() / "fonts/display.ttf", 0, true);
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::vector<FontFace::Glyph> glyphs;
  face.Shape(letters, 0, static_cast<int>(letters.size()), glyphs);
  const auto outline = static_cast<float>(state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    for (const FontFace::Glyph& glyph : glyphs) {
      benchmark::DoNotOptimize(face.PictureOf(glyph.id, kSize, outline).sprite.texture->Pixels());
    }
  }
  state.counters["a letter"] = benchmark::Counter(
      static_cast<double>(glyphs.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PaintLetters)->ArgName("outline")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

/// A full-screen backdrop, the largest kind of picture that a screen reads when it first opens: as drawn (0), and in
/// the form that the game reads (1).
void DecodeBackdrop(benchmark::State& state) {
  std::filesystem::path file = Assets::Root() / "Assets/_GameProj/GameRes/UI/bg_blue.png";
  if (state.range(0)) file.replace_extension(Image::kPixelsSuffix);
  for ([[maybe_unused]] auto _ : state) {
    if (!Image::Load(file)) return state.SkipWithError("the backdrop cannot be read");
  }
}
BENCHMARK(DecodeBackdrop)->ArgName("pixels")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
