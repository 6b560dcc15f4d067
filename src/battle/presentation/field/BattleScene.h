// Fades a mask over the battle's ground in and out.
#pragma once

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/Visual.h"

class BattleScene : public Behaviour {
 public:
  Ref<Visual> mask;
  BEHAVIOUR_FIELDS(mask)

  void SetMaskGroundDis(float dis);
  void ShowMaskGround() { show = true; }
  void HideMaskGround() { show = false; }

 private:
  void OnUpdate() override;

  float nowShowMaskValue = 0;
  bool show = false;
};
