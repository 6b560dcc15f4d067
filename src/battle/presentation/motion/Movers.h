// Behaviours that keep a node spinning, bobbing or swaying, or bring it to rest. Angles are in degrees.
#pragma once

#include "engine/scene/BehaviourFields.h"

/// Holds a bullet's body off centre for a moment, then slides it home.
class BulletMoveToCenter : public Behaviour {
 public:
  Ref<Node> bulletBody;
  Vec3 oldPos{};
  float delayTime = 0.5f;
  float speed = 10;
  BEHAVIOUR_FIELDS(bulletBody, oldPos, delayTime, speed)

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float time = 0;
};

/// Spins about the world's z axis.
class RotateEffect : public Behaviour {
 public:
  float speed = 10;
  BEHAVIOUR_FIELDS(speed)

 private:
  void OnUpdate() override;
};

/// Spins about its own three axes.
class Rotate3DEffect : public Behaviour {
 public:
  Vec3 speed{0, 10, 0};
  BEHAVIOUR_FIELDS(speed)

 private:
  void OnUpdate() override;
};

/// Bobs around the height `oldY`.
class SineYAnimation : public Behaviour {
 public:
  float speed = 1;
  float height = 1;
  float oldY = 1;
  BEHAVIOUR_FIELDS(speed, height, oldY)

 private:
  void OnUpdate() override;

  float sinValue = 0;
};

/// Sways from side to side, out of step with its neighbours.
class TreeRotateEffect : public Behaviour {
 public:
  float speed = 1;
  float angle = 10;
  BEHAVIOUR_FIELDS(speed, angle)

 private:
  void OnStart() override;
  void OnUpdate() override;

  float time = 0;
};
