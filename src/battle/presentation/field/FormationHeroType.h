// A frame in a rarity's colour around the sign of an occupation.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/SpriteView.h"

class FormationHeroType : public Behaviour {
 public:
  Ref<SpriteView> bg, typeIcon;
  std::vector<SpriteHandle> bgRareIcon;    ///< From rarity 1.
  std::vector<SpriteHandle> typeIconList;  ///< Each is named after its occupation.
  BEHAVIOUR_FIELDS(bg, typeIcon, bgRareIcon, typeIconList)

  void SetIcon(int rare, std::string_view type);
};
