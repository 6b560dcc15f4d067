// A drag hint: a hand that slides to a target, vanishes, and starts again.
#pragma once

#include "engine/scene/BehaviourFields.h"

class EcsEntity;

class FomationRoleMoveTaget : public Behaviour {
 public:
  void setFollowAni(Ptr<EcsEntity> hand, Ptr<EcsEntity> target);

 private:
  enum class Step { Wait, Move, Pause };

  void OnUpdate() override;
  void MoveHand();
  void ShowHand(bool show);

  Ref<EcsEntity> followFingerEntity, followFingerTarget;
  Vec3 fingerStartPos{};
  Vec3 dragFingger{};
  Step fingerStep = Step::Wait;
  float fingerTime = 0;
};
