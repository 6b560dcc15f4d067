/*
 * Puts each follower where its target is, once per fixed step, and destroys it when Follow reports
 * that there is no reason to stay. That is so when the target no longer exists or, if the follower
 * asks for it, when the target's picture is inactive.
 */
#include "battle/combat/physics/FollowSystem.h"

#include "ecs/components/CommonEffectComponent.h"
#include "ecs/components/FollowComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "engine/scene/Node.h"

REGISTER_SYSTEM(FollowSystem);

void FollowSystem::Init() { followers.Init<FollowComponent>(world); }

void FollowSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : followers.GetEntitys()) {
    const Ptr<FollowComponent> follow = entity->Get<FollowComponent>();
    if (follow && !Follow(*entity, *follow)) entity->Destory();
  }
}

bool FollowSystem::Follow(EcsEntity& follower, const FollowComponent& follow) {
  // Looked up by id each step, so a target that has gone comes back as null.
  const Ptr<EcsEntity> target = world->GetEntityByID(follow.followTarget);
  if (!target) return false;

  TransformComponent& own = *follower.Get<TransformComponent>();
  const TransformComponent& followed = *target->Get<TransformComponent>();
  own.MoveTo(followed.pos);
  if (follow.followRotation) own.eulerAngles = followed.eulerAngles;
  if (follow.followOrder && follower.Has<CommonEffectComponent>() && target->Has<CommonEffectComponent>())
    follower.Get<CommonEffectComponent>()->SetOrder(*target->Get<CommonEffectComponent>());

  const Ptr<Render3DComponent> picture = target->Get<Render3DComponent>();
  // A target without a picture counts as visible, so its followers stay.
  const bool isHidden = picture && picture->sp && !picture->sp->IsActive();
  return !(follow.folllowUnactiveDes && isHidden);
}
