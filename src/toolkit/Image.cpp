/*
 * Draws a sprite, looked up by address or set directly, over its whole box; without one it draws
 * nothing.
 */
#include "toolkit/Image.h"

#include "toolkit/Packages.h"

namespace ui {

void Image::SetUrl(std::string_view value) {
  if (value == url) return;
  url = value;
  picture = FindPicture(url);
}

void Image::SetFillAmount(float amount) { options.fill.amount = Clamp01(amount); }

void Image::Draw(Batcher& batcher, const Placement& at, const Paint& paint) {
  if (!picture) return;
  // A copy, so the tint stays with this image.
  Paint own = paint;
  own.color = paint.color * tint;
  own.additive = additive;
  batcher.DrawSprite(*picture, at, {0, 0, Width(), Height()}, own, options);
}

}  // namespace ui
