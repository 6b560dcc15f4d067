/*
 * Drives either a clip player or a skeleton from the requests in an AnimatorComponent.
 * OnAddComponent finds the player on the rendered node and stores it in the component, so the
 * Render3DComponent and its node must be there first; the binding is not tried again here.
 * FixedUpdate then starts a clip when the request changes and refreshes the speed, passing over
 * components with nothing bound.
 */
#include "ecs/systems/AnimatorSystem.h"

#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"

REGISTER_SYSTEM(AnimatorSystem);

namespace {

constexpr float kCrossFadeShare = 0.1f;
constexpr float kClipFramesPerSecond = 60;

void FaceSkeleton(const AnimatorComponent& request, Skeleton& skeleton) {
  // Unflipped means an x scale of -1. The whole scale is overwritten on each step, so a size set
  // on this node would not last.
  skeleton.GetNode()->localScale = {request.useXFlip ? 1 : -1, 1, 1};
}

void BindSkeleton(AnimatorComponent& request, Skeleton& skeleton) {
  request.skeletalAnim = &skeleton;
  if (!request.findBoneName.empty()) request.bone = skeleton.FindBone(request.findBoneName);
  // Saved at binding, as the rest pose that OnRemoveComponent writes back.
  if (request.bone) request.boneOldRatation = request.bone->rotation;
  skeleton.color = request.color;
  FaceSkeleton(request, skeleton);
}

void StepClipPlayer(AnimatorComponent& request, ClipPlayer& player) {
  // Only a change of name starts a clip, so asking again for the one that is playing does not
  // restart it.
  if (request.nowClip != request.oldClip) {
    player.CrossFade(request.nowClip, kCrossFadeShare);
    request.oldClip = request.nowClip;
  }
  player.speed = request.unitSpeedScale * request.speedScale;
}

void StepSkeletonClips(AnimatorComponent& request, Skeleton& skeleton) {
  if (request.nowClip != request.oldClip) {
    // A queued nextClip rules out looping, because the follow-up waits for this clip to run
    // through.
    skeleton.Play(request.nowClip, request.useLoop && request.nextClip.empty());
    // Switching loops off holds for one clip change only, so each single-run clip must ask for it
    // anew.
    request.useLoop = true;
    request.oldClip = request.nowClip;
  }
  if (request.nextClip.empty()) return;
  if (const Ptr<Playback> playing = skeleton.Current(); playing && playing->HasRunThrough()) {
    // Both names are set together, or the next step would take the follow-up for a new request and
    // start it again. The exchange also empties the queue.
    request.nowClip = request.oldClip = std::exchange(request.nextClip, {});
    skeleton.Play(request.nowClip, true);
  }
}

void StepSkeleton(AnimatorComponent& request, Skeleton& skeleton) {
  if (std::exchange(request.triggerChangedColor, false)) skeleton.color = request.color;
  skeleton.speed = request.unitSpeedScale * request.speedScale;
  FaceSkeleton(request, skeleton);
  StepSkeletonClips(request, skeleton);

  if (request.stopFrame == -1) return;
  const Ptr<Playback> playing = skeleton.Current();
  // A stopFrame of 30 freezes the clip once it reaches 0.5 seconds. The playback's speed is set
  // because the skeleton's is rewritten on each step.
  if (playing && playing->ClipTime() * kClipFramesPerSecond >= request.stopFrame) playing->speed = 0;
}

}  // namespace

void AnimatorSystem::Init() { group.Init<AnimatorComponent>(world); }

void AnimatorSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<AnimatorComponent> request = component->As<AnimatorComponent>();
  if (!request) return;
  const Ptr<Render3DComponent> render = entity->Get<Render3DComponent>();
  const Ptr<Node> carrier = render && render->sp ? render->sp->Find(request->findChildName) : nullptr;
  if (!carrier) return;

  if (!request->isSkeleton) {
    request->animator = carrier->Get<ClipPlayer>();
  } else if (const Ptr<Skeleton> skeleton = carrier->Get<Skeleton>()) {
    BindSkeleton(*request, *skeleton);
  }
}

void AnimatorSystem::OnRemoveComponent(Ptr<EcsEntity> /*entity*/, Ptr<EcsComponent> component) {
  // The node goes back to its pool, and the next unit must find the bone at rest.
  const Ptr<AnimatorComponent> request = component->As<AnimatorComponent>();
  if (request && request->bone) request->bone->rotation = request->boneOldRatation;
}

void AnimatorSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    AnimatorComponent& request = *entity->Get<AnimatorComponent>();
    if (request.skeletalAnim) {
      StepSkeleton(request, *request.skeletalAnim);
    } else if (request.animator) {
      StepClipPlayer(request, *request.animator);
    }
  }
}
