// A picture in the scene: a sprite in the world, or an image or fill bar under a Canvas.
#pragma once

#include <optional>

#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/visuals/Visual.h"

class SpriteView : public Visual {
 public:
  SpriteHandle picture;  // Null shows nothing.
  /// The drawn size, apart from the node's scale; a nine-slice border keeps its own. Without one, the picture's.
  std::optional<Vec2> size;
  /// Which point lies on the node, in fractions from the top left. Without one, the picture's.
  std::optional<Vec2> pivot;
  bool flipX = false;
  bool flipY = false;
  bool tiled = false;
  Fill fill;

  /// The size that it is drawn at.
  Vec2 Size() const;
  /// Clamps to 0..1; NaN counts as 0.
  void SetFillAmount(float amount);
  float FillAmount() const { return fill.amount; }

  void Draw(const DrawContext& context) const override;
  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;
};
