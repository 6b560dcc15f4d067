// A picture stretched over its box, nine-sliced if it has a border, perhaps only partly filled.
#pragma once

#include "engine/render/Batcher.h"
#include "toolkit/Widget.h"

namespace ui {

class Image : public Widget {
 public:
  /// The picture's item address ("ui://Package/name"), which a loader can show too.
  const std::string& Url() const { return url; }
  void SetUrl(std::string_view value);
  const SpriteHandle& Picture() const { return picture; }
  void SetPicture(SpriteHandle value) { picture = std::move(value); }

  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  void SetAdditive(bool value) { additive = value; }
  bool IsAdditive() const { return additive; }
  float FillAmount() const { return options.fill.amount; }
  /// Clamped to 0..1; NaN counts as 0. It shows only if the layout gives the image a `fill`.
  void SetFillAmount(float amount);

  SpriteOptions options;

 protected:
  void Draw(Batcher& batcher, const Placement& at, const Paint& paint) override;

 private:
  std::string url;
  SpriteHandle picture;
  Color tint{1, 1, 1, 1};
  bool additive = false;
};

}  // namespace ui
