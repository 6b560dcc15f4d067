// The board's panel: the wall's health and shield, coins, manpower and the king's skill. The board fills it in.
#pragma once

#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/LabelView.h"
#include "engine/scene/visuals/SpriteView.h"

class FomationInfoUI : public Behaviour {
 public:
  Ref<SpriteView> hpBar, shieldHpBar, shieldHpBarEffect;
  Ref<LabelView> hpText;

  Ref<LabelView> coinText, addCoinText, manpowerText, addManpowerText;
  Ref<ClipPlayer> addCoinAnimation, addManpowerAnimation;
  int oldCoin = -1;  ///< As last shown; -1 before that.
  int oldManpower = -1;

  Ref<Node> skillBtn;
  Ref<SpriteView> maskImage, skillIcon, skillLightBg;
  Ref<LabelView> skillCD;

  std::vector<Ref<Node>> secondPlate;
  std::vector<Ref<Node>> editorObjectList;  ///< These slide between two heights:
  std::vector<float> editorDisY{7, 95};     ///< while the board is edited, and in the fight.

  BEHAVIOUR_FIELDS(hpBar, shieldHpBar, shieldHpBarEffect, hpText, coinText, addCoinText, manpowerText, addManpowerText,
                   addCoinAnimation, addManpowerAnimation, skillBtn, maskImage, skillIcon, skillLightBg, skillCD,
                   secondPlate, editorObjectList, editorDisY)

  /// Call it every frame: it moves a step.
  void SetManpowerPos(bool isEditorMode);
  void ShowCoinChange(int coin);
  void ShowManpowerChange(int manpower);
  void ShowSecondPlate(bool show);
};
