/*
 * Each behaviour moves or turns a node on every update, by the time that has passed, so its pace
 * does not hang on the frame rate. The slide and the spins go on from the node's present pose,
 * while the bob and the sway are worked out from a running sum.
 */
#include "battle/presentation/motion/Movers.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

REGISTER_BEHAVIOUR(BulletMoveToCenter);
REGISTER_BEHAVIOUR(RotateEffect);
REGISTER_BEHAVIOUR(Rotate3DEffect);
REGISTER_BEHAVIOUR(SineYAnimation);
REGISTER_BEHAVIOUR(TreeRotateEffect);

void BulletMoveToCenter::OnEnable() {
  // Both are reset on each enabling, so a bullet that is used again waits off centre once more.
  bulletBody->localPosition = oldPos;
  time = 0;
}

void BulletMoveToCenter::OnUpdate() {
  time += Time::Delta();
  if (time < delayTime) return;
  bulletBody->localPosition = MoveTowards(bulletBody->localPosition, Vec3(0), speed * Time::Delta());
}

void RotateEffect::OnUpdate() {
  GetNode()->SetWorldAngles(GetNode()->WorldAngles() + Vec3(0, 0, speed * Time::Delta()));
}

void Rotate3DEffect::OnUpdate() { GetNode()->SetLocalAngles(GetNode()->LocalAngles() + speed * Time::Delta()); }

void SineYAnimation::OnUpdate() {
  sinValue += Time::Delta() * speed;
  // A sine repeats after 2 pi, so starting over keeps the sum small.
  if (sinValue > 2 * kPi) sinValue = 0;
  GetNode()->localPosition.y = oldY + height * std::sin(sinValue);
}

void TreeRotateEffect::OnStart() {
  constexpr float kLatestPhase = 10;
  time = Random::Range(0.0f, kLatestPhase);
}

void TreeRotateEffect::OnUpdate() {
  time += Time::Delta();
  // With speed 1 and angle 10, it sways between -10 and 10 degrees, about 6.3 seconds for a full
  // swing.
  GetNode()->SetLocalAngles({0, 0, std::sin(time * speed) * angle});
}
