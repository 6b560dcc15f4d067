// A band through a row of points, turned towards the camera: a rope, a beam, a bolt of lightning.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/visuals/Visual.h"

class LineView : public Visual {
 public:
  std::vector<Vec3> points;
  bool inWorld = false;  // Whether the points are world positions, or the node's own.
  float width = 0.2f;
  SpriteHandle picture;  // Stretched along each segment, left to right. Null draws the plain colour.

  void Draw(const DrawContext& context) const override;
  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;
};
