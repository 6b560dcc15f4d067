// The preview of the next wave: a slot for each kind of enemy, and arrows that slide towards the wall.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/BehaviourFields.h"

struct LevelEvoEnemyInfoComingData;

class FormationEnemyComing : public Behaviour {
 public:
  std::vector<Ref<Node>> unit;  ///< The slots.
  Ref<ClipPlayer> cAnim;
  Ref<Node> ArrowEffect;
  float slotSpacing = 0;  ///< With one, the slots that a wave uses are lined up around the middle.
  BEHAVIOUR_FIELDS(unit, cAnim, ArrowEffect, slotSpacing)

  /// A whole wave, bosses first. Both of these sort the list by id.
  void SetMainComTip(std::vector<LevelEvoEnemyInfoComingData>& list);
  /// One lane: a single kind in slot 0, or the first two in slots 1 and 2.
  void SetInftComTip(std::vector<LevelEvoEnemyInfoComingData>& list);
  static void ShowUnit(Ptr<Node> slot, const LevelEvoEnemyInfoComingData& data);
  void ShowAnim();
  void FadeAnim();

 private:
  void CenterSlots(int count);
  void Play(std::string_view whole, std::string_view slots, std::string_view arrow1, std::string_view arrow2);
};
