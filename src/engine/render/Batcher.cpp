/*
 * Collects sprites, shapes and polygons into a draw list and passes it to the graphics device in
 * as few draw calls as it can. BeginFrame opens the main canvas, the drawing methods add placed
 * polygons to the list, and Submit hands the list on when the target changes, the atlas is full or
 * the frame ends. Lists for the main canvas are gathered in `frame`, so that EndFrame can redraw
 * only the parts that changed; those for pushed targets are drawn at once. A frame that goes
 * nowhere is batched and counted the same way, without a device. Targets, clips and holes are
 * stacks, so each push needs its pop.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/render/Texture.h"
#include "engine/render/batch/Canvas.h"
#include "engine/render/batch/RetainedFrame.h"
#include "engine/render/batch/ShapePictures.h"
#include "engine/render/batch/SharedAtlas.h"
#include "engine/render/batch/SpriteGeometry.h"
#include "engine/render/device/GraphicsDevice.h"

using namespace drawing;

namespace {

/// From this share of the target up, an area of one colour is worth a draw call that reads no texture.
constexpr float kLargeArea = 0.25f;

// The third value is the homogeneous weight. It is not divided out here, and the local corner's
// own weight is taken as 1.
Corner Placed(const Placement& at, const Corner& local) {
  return {at.xx * local.x + at.xy * local.y + at.x0, at.yx * local.x + at.yy * local.y + at.y0,
          at.wx * local.x + at.wy * local.y + at.w0, local.u, local.v};
}

/// `inner` is in fractions of `outer`.
Rect PartOf(const Rect& outer, const Rect& inner) {
  // An outer {0.5, 0, 0.25, 0.25} and an inner {0.5, 0, 0.5, 1} give {0.625, 0, 0.125, 0.25}.
  return {outer.x + inner.x * outer.width, outer.y + inner.y * outer.height, inner.width * outer.width,
          inner.height * outer.height};
}

bool Scrolls(const Material* material) {
  return material && (material->textureOffset != Vec2(0) || material->textureScale != Vec2(1));
}

Rect ScrolledWindow(const Material& material) {
  // Whole turns are dropped, as a repeating picture looks the same after them: -0.25 becomes 0.75.
  // The material counts y from the other edge than the window does, so offset 0.25 with scale 0.5
  // starts at 1 - 0.25 - 0.5 = 0.25.
  const Vec2 offset = glm::fract(material.textureOffset), scale = material.textureScale;
  return {offset.x, 1 - offset.y - scale.y, scale.x, scale.y};
}

// Written as a negation so that an amount that is not a number counts as hiding too.
bool HidesPart(const Fill& fill) { return fill.method != Fill::Method::None && !(fill.amount >= 1); }

Shader ShaderFor(const Tone& tone) { return tone.effect == Tone::kNoEffect ? Shader::Plain : Shader::Effects; }

Paint Tinted(Paint paint, const Color& color) {
  paint.color = paint.color * color;
  return paint;
}

}  // namespace

// Everything the batcher owns sits behind one pointer, so ReleaseGraphics can drop the textures,
// the atlas and the retained frame together by replacing it.
struct Batcher::State {
  /// What a sprite is drawn with, and where its picture lies in that texture.
  struct Source {
    DrawState state;
    Rect window;
  };

  Canvas& Top() {
    if (canvases.empty()) throw Fault("Drawing outside a frame");
    return canvases.back();
  }

  void Begin(Canvas canvas, const Color& background) {
    canvases.push_back(std::move(canvas));
    if (!rasteriser) return;
    const Pixel clear = Tone::Of({.color = background}).color;
    // The retained canvas is neither targeted nor cleared yet. Its colour is only noted, for
    // DrawRetained or StopRetaining to clear with.
    if (Retains()) {
      frameBackground = clear;
      return;
    }
    rasteriser->Target(Top().texture, Top().size, Top().viewport);
    rasteriser->Clear(clear);
  }

  /// Whether what is batched now is kept for the end of the frame, to be rasterised where it differs from the last.
  bool Retains() const { return retaining && canvases.size() == 1; }

  void Submit() {
    stats.drawCalls += static_cast<int>(list.runs.size());
    stats.triangles += static_cast<int>(list.indices.size() / 3);
    if (rasteriser) {
      // Comes before the list is drawn, because it uploads the atlas pictures that the list reads.
      FetchPicturesAhead();
      if (Retains()) {
        frame.Append(list);
      } else {
        rasteriser->Draw(list);
      }
    }
    list.Clear();
  }

  /// The frame's picture, redrawn where it changed: each part is cleared, and what reaches into it drawn again.
  void DrawRetained() {
    if (!retaining) return;
    const Canvas& main = canvases.front();
    const RetainedFrame::Setting setting{main.texture, main.size, main.viewport, frameBackground, atlas.Filling()};
    rasteriser->Target(main.texture, main.size, main.viewport);
    const float pixels = static_cast<float>(main.viewport.width) * main.viewport.height;
    // BeginFrame set this to 1 for a frame drawn whole. Here it becomes the sum of the redrawn
    // shares: a part of 100 x 50 in a viewport of 200 x 100 adds 0.25.
    stats.rasterised = 0;
    for (const Viewport& part : retained.Changed(setting, frame)) {
      stats.rasterised += static_cast<float>(part.width) * part.height / pixels;
      rasteriser->Restrict(part);
      rasteriser->Clear(frameBackground);
      // A part as large as the viewport leaves nothing to pick out, so the frame's list is drawn
      // as it is.
      const bool whole = part.width == main.viewport.width && part.height == main.viewport.height;
      rasteriser->Draw(whole ? frame : retained.Within(frame, part));
    }
    rasteriser->Restrict(std::nullopt);
    frame.Clear();
  }

  /// What was kept of the frame is drawn whole now, and the rest of the frame as it comes: before the atlas is emptied,
  /// and before a target that the frame showed is drawn into.
  void StopRetaining() {
    if (!retaining) return;
    // This frame's picture will not come from retained.Changed, so the next frame must not be
    // compared with what it remembers.
    retained.Forget();
    const Canvas& main = canvases.front();
    rasteriser->Target(main.texture, main.size, main.viewport);
    rasteriser->Clear(frameBackground);
    rasteriser->Draw(frame);
    frame.Clear();
    // From here on Submit draws at once, and DrawRetained does nothing at the end of the frame.
    retaining = false;
    // A pushed target may be on top when the atlas fills up, so drawing must return to it rather
    // than stay on the main canvas.
    rasteriser->Target(Top().texture, Top().size, Top().viewport);
  }

  /// The pictures that this batch shows for the first time are read side by side, the backdrops among them, while
  /// those of the atlas are written there as each is read.
  void FetchPicturesAhead() {
    std::vector<Texture::Reading> pictures = atlas.Awaited();
    for (const DrawList::Run& run : list.runs) {
      // Empty for runs that read the atlas, whose pictures come from Awaited above, and for Flat
      // runs, which read none.
      const std::shared_ptr<Texture>& texture = run.state.texture;
      if (texture && texture->FetchesAhead() && rasteriser->NeedsPixels(texture)) pictures.push_back({texture});
    }
    if (std::unique_ptr<Texture::Fetching> reading = Texture::FetchAhead(std::move(pictures)))
      readings.push_back(std::move(reading));
    atlas.Upload(*rasteriser);
  }

  // Gives the place of a texture in the atlas, making room if needed. It may submit the batch and
  // empty the atlas, so callers must ask for the window before they add the corners that use it.
  Rect AtlasWindow(Texture& texture, int halvings) {
    if (const std::optional<Rect> window = atlas.Place(texture, halvings, rasteriser)) return *window;
    // The batch and the retained frame hold windows into the old atlas, so both must be drawn
    // before it is emptied. Submit goes first, since it may still add to the retained frame.
    Submit();
    StopRetaining();
    atlas.Clear();
    // Throws std::bad_optional_access if the texture does not fit even into the empty atlas.
    return atlas.Place(texture, halvings, rasteriser).value();
  }

  Source SourceOf(const Sprite& sprite, const Placement& at, const Rect& box, const Material* material,
                  const Tone& tone) {
    Texture& texture = *sprite.texture;
    Source source{{.shader = ShaderFor(tone), .repeats = Scrolls(material)}, sprite.region};
    if (material && material->chromaKey) {
      source.state.shader = Shader::Keyed;
      source.state.key = material->chromaKey;
    }
    // Repeating needs a texture of its own: in the atlas, coordinates beyond the picture would run
    // into its neighbours. Keyed sprites and textures that the atlas does not accept keep their
    // own too.
    if (source.state.repeats || source.state.key || !SharedAtlas::Accepts(texture)) {
      source.state.texture = sprite.texture;
      // DrawSprite takes a sprite that does not blend for one that hides what lies below, so each
      // possible source of transparency must count here.
      source.state.blends = !texture.IsOpaque() || tone.color.a < 255 || source.state.key;
      if (source.state.repeats) source.window = PartOf(ScrolledWindow(*material), sprite.region);
      return source;
    }
    // The larger of the two stretches decides, so that neither direction loses detail: a whole
    // picture of 200 x 100 in a box of 50 x 50 has 0.25 and 0.5, and 0.5 is used.
    const float stretch = std::max(box.width / (sprite.region.width * texture.Width()),
                                   box.height / (sprite.region.height * texture.Height()));
    const float pixelsPerTexel = stretch * at.Magnification(box.Center()) * Top().PixelDensity();
    const int halvings = sprite.border.IsEmpty() ? SharedAtlas::HalvingsFor(pixelsPerTexel) : 0;
    source.window = PartOf(AtlasWindow(texture, halvings), sprite.region);
    return source;
  }

  void AddQuad(const Source& source, const Placement& at, const Strip& column, const Strip& row, const Tone& tone,
               std::span<const HalfPlane> shown) {
    const Rect& window = source.window;
    // The strips hold fractions of the picture, mapped into the window here: 0.2 in a window that
    // starts at 0.25 and is 0.5 wide gives 0.35.
    const float left = window.x + column.pictureFrom * window.width, right = window.x + column.pictureTo * window.width;
    const float top = window.y + row.pictureFrom * window.height, bottom = window.y + row.pictureTo * window.height;
    Corner quad[] = {{column.from, row.from, 1, left, top},
                     {column.to, row.from, 1, right, top},
                     {column.to, row.to, 1, right, bottom},
                     {column.from, row.to, 1, left, bottom}};
    if (shown.empty()) return AddLocal(source.state, at, quad, tone);
    // Cut before placing, because the half planes are in the same local coordinates as the box.
    Polygon part = Cut(quad, shown);
    AddLocal(source.state, at, part, tone);
  }

  // Reads the strips that the last grid.Divide left, so DrawSprite must divide for this sprite
  // first. One division serves several calls when a partial fill has several regions.
  void AddGrid(const Source& source, const Placement& at, const Tone& tone, std::span<const HalfPlane> shown = {}) {
    for (const Strip& row : grid.rows) {
      for (const Strip& column : grid.columns) AddQuad(source, at, column, row, tone, shown);
    }
  }

  // Overwrites the caller's corners with the placed ones, so the same polygon must not be passed
  // twice.
  void AddLocal(const DrawState& state, const Placement& at, std::span<Corner> polygon, const Tone& tone) {
    for (Corner& corner : polygon) corner = Placed(at, corner);
    Top().Add(list, state, polygon, tone);
  }

  void AddLargeRectangle(const Placement& at, const Rect& box, const Tone& tone) {
    const Source source{{.shader = Shader::Flat, .blends = tone.color.a < 255}};
    // An opaque area over the whole canvas hides the batch so far, which is then dropped undrawn.
    // Batches already submitted are not affected.
    if (!source.state.blends && Top().IsCoveredBy(at, box)) list.Clear();
    AddQuad(source, at, {box.x, box.x + box.width}, {box.y, box.y + box.height}, tone, {});
  }

  // Only the part inside the current clip counts. On a target of 800 x 600 the limit is 120000, so
  // a visible 400 x 300 is just large enough.
  bool IsLarge(const Placement& at, const Rect& box) {
    const Rect shown = at.Bounds(box).Intersection(Top().clips.back());
    return !shown.IsEmpty() && shown.width * shown.height >= kLargeArea * Top().size.x * Top().size.y;
  }

  std::unique_ptr<GraphicsDevice> device;
  GraphicsDevice* rasteriser = nullptr;  // The device, during a frame that goes somewhere.
  std::shared_ptr<Texture> picture;
  std::optional<Viewport> windowPlace;  // Where the picture goes in the window, in a frame for the window.
  std::vector<Canvas> canvases;
  DrawList list;
  bool retaining = false;  // During a frame that is rasterised, until the atlas is emptied in it.
  DrawList frame;          // What the picture shows, when it is retained.
  Pixel frameBackground;
  RetainedFrame retained;
  FrameStats stats;
  std::vector<std::unique_ptr<Texture::Fetching>> readings;  // Of this frame's new pictures.
  SharedAtlas atlas;
  ShapePictures shapes;
  // Scratch space for the sprite being drawn, kept to be reused.
  StripGrid grid;
  // Polygons without a picture read this pixel from the atlas, so they can share a draw call with
  // sprites.
  std::shared_ptr<Texture> white = Texture::Still(1, 1, [] { return Image(1, 1, {255, 255, 255, 255}); });
};

Batcher::Batcher() : state(std::make_unique<State>()) {}

Batcher::~Batcher() = default;

void Batcher::BeginFrame(const FrameSetup& setup) {
  const bool rasterises = setup.output != FrameSetup::Output::Nowhere;
  // Made by the first frame that is rasterised and kept for later ones, so frames that go nowhere
  // need no graphics device.
  if (rasterises && !state->device) {
    state->device = std::make_unique<GraphicsDevice>(SharedAtlas::kSize);
    state->device->Warm();
  }
  state->rasteriser = rasterises ? state->device.get() : nullptr;
  // Clears away what a frame that never reached EndFrame has left.
  state->canvases.clear();
  state->list.Clear();
  state->frame.Clear();
  state->stats = {};

  Viewport viewport = setup.viewport;
  if (viewport.width <= 0 || viewport.height <= 0)
    viewport = {0, 0, RoundToInt(setup.size.x), RoundToInt(setup.size.y)};

  // A frame for the window is drawn as a picture too, and copied there: only a picture keeps its pixels.
  std::shared_ptr<Texture> target;
  state->windowPlace.reset();
  if (rasterises) {
    if (setup.output == FrameSetup::Output::Window) state->windowPlace = viewport;
    // The offset matters only when the picture is copied to the window, and windowPlace has kept
    // it. The picture itself starts at 0, 0.
    viewport.x = viewport.y = 0;
    std::shared_ptr<Texture>& picture = state->picture;
    // The same picture is reused while its size stays, because DrawRetained relies on the last
    // frame's pixels in the parts it does not redraw.
    if (!picture || picture->Width() != viewport.width || picture->Height() != viewport.height) {
      picture = Texture::Target(viewport.width, viewport.height);
    }
    target = picture;
  }
  // Set before Begin, which asks Retains whether to clear now or later.
  state->retaining = rasterises;
  state->stats.rasterised = rasterises ? 1 : 0;
  state->Begin(Canvas(target, setup.size, viewport), setup.background);
}

FrameStats Batcher::EndFrame() {
  // Moves the last batch into the retained frame, which must be complete before DrawRetained
  // compares it.
  state->Submit();
  if (state->rasteriser) state->DrawRetained();
  // windowPlace is set only in a rasterised frame, so the rasteriser exists here.
  if (state->windowPlace) state->rasteriser->Show(state->picture, *state->windowPlace);
  state->canvases.clear();
  if (state->rasteriser) state->rasteriser->EndFrame();
  state->rasteriser = nullptr;
  // Dropped only after DrawRetained, which draws the main canvas long after Submit began to read
  // its pictures.
  state->readings.clear();
  return state->stats;
}

Image Batcher::ReadPicture() {
  if (!state->picture) throw Fault("No frame has been drawn as a picture");
  // A picture is only made in a rasterised frame, so the device exists whenever the picture does.
  return state->device->Read(state->picture);
}

TextureMemory Batcher::Memory() const { return state->device ? state->device->Memory() : TextureMemory(); }

void Batcher::RedrawWhole() { state->retained.Forget(); }

void Batcher::ReleaseGraphics() {
  if (state->device) state->device->Release();
  // The picture is gone as well, so ReadPicture throws until another frame has been rasterised.
  state = std::make_unique<State>();
}

void Batcher::PushTarget(std::shared_ptr<Texture> target, const Color& background) {
  // What is batched so far belongs to the canvas below, so it is handed on before the new one is
  // on top.
  state->Submit();
  // What the frame showed of the target so far must be drawn before the target changes.
  if (std::ranges::any_of(state->frame.runs, [&](const DrawList::Run& run) { return run.state.texture == target; }))
    state->StopRetaining();
  // The size is read before the target is moved into the canvas.
  const Viewport whole{0, 0, target->Width(), target->Height()};
  state->Begin(Canvas(std::move(target), Vec2(whole.width, whole.height), whole), background);
}

void Batcher::PopTarget() {
  if (state->canvases.size() < 2) throw Fault("PopTarget without PushTarget");
  // Submitted while the pushed canvas is still on top, so the batch is drawn into that target at
  // once instead of joining the retained frame.
  state->Submit();
  state->canvases.pop_back();
  const Canvas& canvas = state->Top();
  if (state->rasteriser) state->rasteriser->Target(canvas.texture, canvas.size, canvas.viewport);
}

Vec2 Batcher::TargetSize() const { return state->Top().size; }

float Batcher::PixelDensity() const { return state->Top().PixelDensity(); }

void Batcher::DrawSprite(const Sprite& sprite, const Placement& at, const Rect& box, const Paint& paint,
                         const SpriteOptions& options) {
  const Tone tone = Tone::Of(paint);
  if (!sprite.texture || box.IsEmpty() || tone.color == Pixel()) return;

  // Comes before anything of this sprite is added, because finding its place in the atlas may
  // submit the batch.
  const State::Source source = state->SourceOf(sprite, at, box, paint.material, tone);
  state->grid.Divide(sprite, box, options);
  // A partly filled sprite is drawn once for each convex region that shows. It leaves before the
  // backdrop test below, since it does not cover its whole box.
  if (HidesPart(options.fill)) {
    for (const ConvexRegion& shown : FilledRegions(options.fill, box)) state->AddGrid(source, at, tone, shown);
    return;
  }
  // Whatever a backdrop hides entirely is never rasterised.
  if (!source.state.blends && state->Top().IsCoveredBy(at, box)) state->list.Clear();
  state->AddGrid(source, at, tone);
}

void Batcher::DrawShape(const Shape& shape, const Placement& at, const Rect& box, const Paint& paint) {
  if (box.IsEmpty()) return;

  // The area ends under the line, so that it does not show through the line's smooth edge.
  const float inset = shape.line.a > 0 ? std::max(shape.lineWidth, 0.0f) / 2 : 0;
  const Rect area{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
  const Paint areaPaint = Tinted(paint, shape.fill);
  const Tone tone = Tone::Of(areaPaint);
  if (!area.IsEmpty() && tone.color != Pixel()) {
    const bool isPlain = !shape.ellipse && shape.cornerRadius <= 0 && tone.effect == Tone::kNoEffect;
    // A smaller or rounded area becomes a sprite instead. A large plain one saves the texture
    // reads at the price of a draw call.
    if (isPlain && state->IsLarge(at, area)) {
      state->AddLargeRectangle(at, area, tone);
    } else {
      const Shape inner{.cornerRadius = shape.cornerRadius - inset, .ellipse = shape.ellipse};
      DrawSprite(state->shapes.For(inner, area.Size(), 0), at, area, areaPaint);
    }
  }
  // Drawn after the area, so that the line lies on top of the area's edge.
  if (inset > 0) DrawSprite(state->shapes.For(shape, box.Size(), shape.lineWidth), at, box, Tinted(paint, shape.line));
}

void Batcher::DrawPolygon(std::span<const Vec2> corners, const Placement& at, const Paint& paint) {
  const Tone tone = Tone::Of(paint);
  // All corners take the centre of the white pixel, so the polygon shows just the paint's colour.
  // The window is fetched first, because that may submit the batch.
  const Vec2 white = state->AtlasWindow(*state->white, 0).Center();
  Polygon polygon;
  for (const Vec2& corner : corners) polygon.push_back({corner.x, corner.y, 1, white.x, white.y});
  state->AddLocal({.shader = ShaderFor(tone)}, at, polygon, tone);
}

void Batcher::PushClip(const Placement& at, const Rect& box) {
  std::vector<Rect>& clips = state->Top().clips;
  // Cut with the clip below it, so nested clips can only shrink. A turned box clips to its upright
  // bounds, not to its own outline.
  clips.push_back(clips.back().Intersection(at.Bounds(box)));
}

void Batcher::PopClip() {
  // The canvas's first clip must stay, since drawing reads clips.back() without a check.
  if (state->Top().clips.size() < 2) throw Fault("PopClip without PushClip");
  state->Top().clips.pop_back();
}

// Tests bounds against the clip only: holes are ignored, and a turned box may count as visible
// when just its bounds reach in.
bool Batcher::IsVisible(const Placement& at, const Rect& box) const {
  return !state->Top().clips.back().Intersection(at.Bounds(box)).IsEmpty();
}

void Batcher::PushHole(const Shape& shape, const Placement& at, const Rect& box) {
  std::vector<Vec2> outline = OutlineOf(shape, box);
  // Moved to target coordinates first, because polygons reach the canvas already placed.
  for (Vec2& point : outline) point = at.Apply(point);
  state->Top().holes.push_back({at.Bounds(box), RegionsAround(std::move(outline))});
}

void Batcher::PopHole() {
  // Holes have no first entry that must stay, unlike clips, so the last one may go.
  if (state->Top().holes.empty()) throw Fault("PopHole without PushHole");
  state->Top().holes.pop_back();
}
