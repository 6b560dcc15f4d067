// The player's wall: whole or broken, in its skin, with the markers of its three doors.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/BehaviourFields.h"

class WallRender : public Behaviour {
 public:
  Ref<Node> wallObject, wallBreakObject;
  // One for each door.
  std::vector<Ref<Node>> doorBlock, illusionEffect, doopTop, copyEffect, copyGearEffectTake;
  // For each door, a sign for each kind of unit: ranged, infantry, cavalry, heavy, mage.
  std::vector<Ref<Node>> copyGearEffectSign1, copyGearEffectSign2, copyGearEffectSign3;
  BEHAVIOUR_FIELDS(wallObject, wallBreakObject, doorBlock, illusionEffect, doopTop, copyEffect, copyGearEffectTake,
                   copyGearEffectSign1, copyGearEffectSign2, copyGearEffectSign3)

  void SetSprite(bool isBreak);
  void WallSkin(std::string_view iconPath, std::string_view breakIconPath);

  // These ignore a door that is not there.
  void ShowDoorBlock(int index, bool isShow);
  void ShowIllusion(int index, bool isShow, bool isCd);
  void ShowDoopTop(int index, bool isShow);
  void ShowCopyEffect(int index, bool isShow);
  void ShowCopySign(const std::vector<bool>& sign, int doorInd);

 private:
  std::array<std::vector<int>, 3> showIndexLists;  ///< Each door's shown signs, in the order they appeared.
};
