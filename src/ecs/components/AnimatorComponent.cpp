/*
 * Clip requests are only stored here, while a skin goes to the skeleton at once.
 */
#include "ecs/components/AnimatorComponent.h"

#include "engine/animation/Skeleton.h"

void AnimatorComponent::Play(std::string_view clipName, std::string_view nextClipName) {
  nowClip = clipName;
  // The default empty name drops a follow-up left by an earlier call.
  nextClip = nextClipName;
}

void AnimatorComponent::SetSkin(std::string_view skinName) {
  if (skeletalAnim) skeletalAnim->SetSkin(skinName);
}
