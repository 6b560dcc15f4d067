// The animation that a unit asks for. AnimatorSystem applies it on its next step.
#pragma once

#include <string>
#include <string_view>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class ClipPlayer;
class Skeleton;
struct Bone;

struct AnimatorComponent : ComponentOf<ComponentId::AnimatorComponent> {
  bool isSkeleton = false;  ///< A cut-out skeleton; otherwise keyframe clips on plain nodes.
  bool useXFlip = false;    ///< The skeleton's x scale is +1 when set and -1 when clear.
  std::string nowClip;
  std::string oldClip;   ///< The clip last applied.
  std::string nextClip;  ///< Loops once the current clip has played through.
  bool useLoop = true;   ///< Returns to true after every switch.
  int stopFrame = -1;    ///< Freezes the clip on this frame, at 60 a second; -1 never.
  bool triggerChangedColor = false;
  Color color{1, 1, 1, 1};
  float unitSpeedScale = 1;  ///< From the attack speed.
  float speedScale = 1;
  std::string findChildName;  ///< The child that carries the animation; empty for the node itself.
  std::string findBoneName;
  float boneOldRatation = 0;  ///< The bone's rotation at rest, put back on removal.
  int spSkinLevel = 1;
  int normalSkinLevel = 1;

  Ref<ClipPlayer> animator;
  Ref<Skeleton> skeletalAnim;
  Ref<Bone> bone;  ///< Machines turn it to aim.

  void Play(std::string_view clipName, std::string_view nextClipName = {});
  /// Skins are named "Hero" and a number. Does nothing without a skeleton.
  void SetSkin(std::string_view skinName);

  JSON_FIELDS(isSkeleton, useXFlip, nowClip, oldClip, nextClip, useLoop, stopFrame, triggerChangedColor, unitSpeedScale,
              speedScale, findChildName, findBoneName, boneOldRatation, spSkinLevel, normalSkinLevel)
};
