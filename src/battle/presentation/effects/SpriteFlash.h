// Flashes one picture when its unit is hit.
#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

struct Material;

class SpriteFlash : public Behaviour {
 public:
  std::shared_ptr<Material> originalMaterial;  ///< As it was at the start.
  std::shared_ptr<Material> spriteMaterial;    ///< Put back when a flash ends.
  bool ani = false;                            ///< Pulses in place of holding steady.

  void Flash(float duration, float delay);
};
