// Swaps the materials of two groups of pictures by a key.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"

struct Material;

class ChangeSkin : public Behaviour {
 public:
  // For each group, its material at the start and that of the last key, if the key had one.
  std::shared_ptr<Material> originalMaterial, nowMaterial;
  std::shared_ptr<Material> originalMaterial1, nowMaterial1;

  void SetSkin(std::string_view key);
};
