/*
 * Shows one picture, converting between scene units and pixels. Drawing works in pixels
 * throughout, so a size given in units is divided by the context's units per pixel, while Size
 * answers in the units of the node's surroundings.
 */
#include "engine/scene/visuals/SpriteView.h"

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/DrawContext.h"
#include "engine/scene/visuals/ReadChoice.h"

REGISTER_BEHAVIOUR(SpriteView);

Vec2 SpriteView::Size() const {
  if (size || !picture) return size.value_or(Vec2(0));
  // Starts at the visual's own node, so a Canvas beside it counts too.
  for (Ptr<Node> above = GetNode(); above; above = above->Parent()) {
    if (above->Get<Canvas>()) return picture->size;
  }
  // Outside a Canvas, a picture 64 pixels wide is 2 units wide.
  return picture->size / kPixelsPerUnit;
}

void SpriteView::SetFillAmount(float amount) { fill.amount = Clamp01(amount); }

void SpriteView::Draw(const DrawContext& context) const {
  if (!picture) return;
  // A size of 2 becomes 64 pixels at 1/32 unit per pixel, but 2 pixels under a Canvas.
  const Vec2 pixels = size ? *size / context.unitsPerPixel : picture->size;
  // Mirrors about the node's origin, where the pivot lies, so an off-centre picture changes sides.
  const Placement flipped = context.InPixels() * Placement::Scale({flipX ? -1 : 1, flipY ? -1 : 1});
  context.batcher.DrawSprite(*picture, flipped, BoxAround(pivot.value_or(picture->pivot), pixels),
                             context.PaintOf(*this), {.tiled = tiled, .fill = fill});
}

void SpriteView::ReadFields(json::FieldReader& reader) {
  Visual::ReadFields(reader);
  json::VisitNamed(reader, "picture, size, pivot, flipX, flipY, tiled", picture, size, pivot, flipX, flipY, tiled);
  ReadChoice(reader, "fill", fill.method, {"none", "horizontal", "vertical", "radial"});
  ReadChoice(reader, "fillFrom", fill.origin, {"top", "right", "bottom", "left"});
  reader("clockwise", fill.clockwise);
  reader("amount", fill.amount);
}

void SpriteView::CopyFields(const Behaviour& original, const NodeCopy& copy) {
  Visual::CopyFields(original, copy);
  const auto& from = static_cast<const SpriteView&>(original);
  picture = from.picture;
  size = from.size;
  pivot = from.pivot;
  flipX = from.flipX;
  flipY = from.flipY;
  tiled = from.tiled;
  fill = from.fill;
}
