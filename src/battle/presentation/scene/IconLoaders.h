// Behaviours that show a picture by its address. What they load is kept until the game mode ends.
#pragma once

#include <string_view>

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/SpriteView.h"

/// Sets the picture on its own node. An empty or unknown address changes nothing.
class ItemIconLoader : public Behaviour {
 public:
  void LoadSprite(std::string_view iconPath);
};

/// The same under a Canvas, where the image has a box of its own unless `setnative` gives it the picture's.
class UGUIIconLoader : public Behaviour {
 public:
  void LoadSprite(std::string_view iconPath, bool setnative = false);
};

/// Takes the picture from the atlas that holds it.
class ItemSpriteIconLoader : public Behaviour {
 public:
  Ref<SpriteView> icon;
  BEHAVIOUR_FIELDS(icon)

  void LoadSprite(std::string_view iconPath);
  void SetIconScale(float scale);
};
