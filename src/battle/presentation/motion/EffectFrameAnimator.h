// Shows a run of pictures on its node, one after the other.
#pragma once

#include <vector>

#include "engine/scene/BehaviourFields.h"

class EffectFrameAnimator : public Behaviour {
 public:
  std::vector<SpriteHandle> frames;
  float framesPerSecond = 10;
  bool isLooping = true;
  BEHAVIOUR_FIELDS(frames, framesPerSecond, isLooping)

 private:
  void OnEnable() override { ShowFrame(0); }
  void OnUpdate() override;
  void ShowFrame(int index);

  int currentFrameIndex = 0;
  double lastFrameTime = 0;
};

/// The name for one under a Canvas.
using EffectFrameAnimator1 = EffectFrameAnimator;
