// The one way to draw: scene, text and UI all go through it, back to front.
//
// Small pictures, glyphs and shapes meet in one atlas, and clipping is done on the vertices, so a new draw call starts
// only at a big picture, a render target, or a material that scrolls or keys. A frame that goes nowhere is batched and
// counted all the same, without a graphics context.
#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Placement.h"
#include "engine/render/Sprite.h"

/// Whole pixels of the window, from its bottom left.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

struct FrameSetup {
  /// Window and Picture need a current OpenGL ES 3 context.
  enum class Output { Nowhere, Window, Picture };

  Output output = Output::Nowhere;
  Vec2 size{720, 1280};  // What drawing calls "pixels".
  Viewport viewport;     // Where that is shown, scaled; black lies around it. Empty: at 0, 0 and unscaled.
  Color background{0, 0, 0, 1};
};

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  /// The share of the target's pixels that were rasterised: a picture is drawn again only where it changed.
  float rasterised = 0;
};

/// The bytes of the textures on the graphics card, by what they hold.
struct TextureMemory {
  size_t atlas = 0;
  size_t pictures = 0;  // Big pictures drawn from textures of their own, such as backdrops.
  size_t targets = 0;   // Drawn into: the frame's picture and the textures of views drawn offscreen.
  size_t spares = 0;    // Kept for the next big picture of their size.
};

/// Shows only a part of a picture, as a bar or a clock face does.
struct Fill {
  enum class Method { None, Horizontal, Vertical, Radial };
  enum class Origin { Top, Right, Bottom, Left };

  Method method = Method::None;
  /// Where the fill starts. Horizontal starts left unless this is Right; vertical at the top unless this is Bottom.
  Origin origin = Origin::Top;
  bool clockwise = true;
  float amount = 1;  // Clamped to 0..1; NaN counts as 0.
};

struct SpriteOptions {
  bool flipX = false;
  bool flipY = false;
  bool sliced = true;  // Whether the sprite's border, if it has one, keeps its size.
  bool tiled = false;  // Repeats the picture at its natural size instead of stretching it.
  Fill fill;
};

/// A rectangle, rounded or not, or the ellipse inside it. The line lies inside the edge.
struct Shape {
  Color fill{1, 1, 1, 1};
  float cornerRadius = 0;
  bool ellipse = false;
  float lineWidth = 0;
  Color line{0, 0, 0, 1};
};

class Batcher {
 public:
  Batcher();
  ~Batcher();

  void BeginFrame(const FrameSetup& setup);
  FrameStats EndFrame();
  /// The last frame rasterised.
  Image ReadPicture();
  /// Rasterises the next frame whole, as if all of it had changed since the last.
  void RedrawWhole();
  /// Nothing before the first rasterised frame.
  TextureMemory Memory() const;
  /// Call this before the graphics context goes. Everything is uploaded again to the next one.
  void ReleaseGraphics();

  /// Draws into a Texture::Target, in its texels, until PopTarget. Clips and holes are set aside meanwhile.
  void PushTarget(std::shared_ptr<Texture> target, const Color& background);
  void PopTarget();
  Vec2 TargetSize() const;
  /// Real pixels per pixel of TargetSize: not 1 in a resized window.
  float PixelDensity() const;

  void DrawSprite(const Sprite& sprite, const Placement& at, const Rect& box, const Paint& paint = {},
                  const SpriteOptions& options = {});
  void DrawShape(const Shape& shape, const Placement& at, const Rect& box, const Paint& paint = {});
  /// A convex polygon in the paint's colour.
  void DrawPolygon(std::span<const Vec2> corners, const Placement& at, const Paint& paint);

  /// Until PopClip, draws only inside the upright bounds of the placed box. Clips nest.
  void PushClip(const Placement& at, const Rect& box);
  void PopClip();
  /// Whether anything inside the placed box could show: lets a caller skip a whole subtree.
  bool IsVisible(const Placement& at, const Rect& box) const;

  /// An inverted mask: until PopHole, draws only outside the shape's outline. Holes nest.
  void PushHole(const Shape& shape, const Placement& at, const Rect& box);
  void PopHole();

 private:
  struct State;
  std::unique_ptr<State> state;
};
