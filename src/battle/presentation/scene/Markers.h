// Behaviours that only mark a node for other code.
#pragma once

#include "engine/scene/BehaviourFields.h"

/// The point that a unit's bars follow, in place of an offset from its feet.
class HudPoint : public Behaviour {
 public:
  Ref<Node> target;
  BEHAVIOUR_FIELDS(target)
};

/// Where a unit's attacks come from.
class AtkEffectPoint : public Behaviour {
 public:
  Ref<Node> effectPoint;
  BEHAVIOUR_FIELDS(effectPoint)
};

class StartAppSceneTrigger : public Behaviour {
 public:
  bool use = false;
  BEHAVIOUR_FIELDS(use)
};

/// A button that is drawn in the scene. The board finds touches on it by position.
class ButtonEvent : public Behaviour {};
