/*
 * Steps to the next picture once 1 / framesPerSecond has passed in scaled time. After the last it
 * starts over or, without isLooping, stays there.
 */
#include "battle/presentation/motion/EffectFrameAnimator.h"

#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "engine/scene/visuals/SpriteView.h"

REGISTER_BEHAVIOUR(EffectFrameAnimator);
REGISTER_BEHAVIOUR(EffectFrameAnimator1);

void EffectFrameAnimator::OnUpdate() {
  if (Time::ScaledTime() - lastFrameTime < 1 / framesPerSecond) return;
  if (HasIndex(frames, currentFrameIndex + 1)) {
    ShowFrame(currentFrameIndex + 1);
  } else if (isLooping) {
    ShowFrame(0);
  }
}

void EffectFrameAnimator::ShowFrame(int index) {
  // The list must not be empty: enabling shows frame 0, and at would throw.
  GetNode()->Get<SpriteView>()->picture = frames.at(index);
  currentFrameIndex = index;
  // The wait is counted from now, so a slow update moves on by one frame and does not catch up.
  lastFrameTime = Time::ScaledTime();
}
