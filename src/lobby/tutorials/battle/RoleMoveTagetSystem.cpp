/*
 * Moves each ghost through a loop: wait at the start, slide to the held piece, vanish on arrival,
 * then return. Phase, timer and position are kept in the ghost's own component.
 */
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/RoleMoveTagetComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/core/EcsSystem.h"
#include "ecs/core/EcsWorld.h"
#include "engine/core/Time.h"

/// While the player holds a piece that would consume others, their ghosts keep sliding towards it.
class RoleMoveTagetSystem : public EcsSystem {
 public:
  void Init() override { ghosts.Init<RoleMoveTagetComponent>(world); }

  void FixedUpdate() override {
    for (const Ptr<EcsEntity> ghost : ghosts.GetEntitys()) {
      RoleMoveTagetComponent& drift = *ghost->Get<RoleMoveTagetComponent>();
      const Ptr<TransformComponent> held = world->Get<TransformComponent>(drift.followFingerTarget);
      // Without a held piece the ghost's timer and position stand still.
      if (!held) continue;

      Advance(drift, held->pos, *ghost->Get<Render3DComponent>());
      ghost->Get<TransformComponent>()->MoveTo(drift.dragFingger);
    }
  }

 private:
  enum Phase { kWaiting, kSliding, kGone };

  static void Advance(RoleMoveTagetComponent& drift, Vec3 goal, Render3DComponent& picture) {
    constexpr float kRestSeconds = 0.5f;
    constexpr float kSlideSeconds = 1;
    const auto enter = [&drift](Phase phase) {
      drift.fingerStep = phase;
      drift.fingerTime = 0;
    };

    drift.fingerTime += Time::kFixedStep;
    if (drift.fingerStep == kWaiting && drift.fingerTime > kRestSeconds) enter(kSliding);
    if (drift.fingerStep == kSliding) {
      // Speed follows the full distance, so a slide to a resting piece takes about one second. At
      // 4 units and a step of 0.05, each update covers 0.2.
      const float speed = Distance(drift.fingerStartPos, goal) / kSlideSeconds;
      drift.dragFingger = MoveTowards(drift.dragFingger, goal, speed * Time::kFixedStep);
      // The exact comparison relies on MoveTowards landing on the goal.
      picture.render = drift.dragFingger != goal;
      if (!picture.render) enter(kGone);
    }
    if (drift.fingerStep == kGone && drift.fingerTime > kRestSeconds) {
      // The picture stays off until sliding starts again, so the jump back is not seen.
      drift.dragFingger = drift.fingerStartPos;
      enter(kWaiting);
    }
  }

  EcsMatcher ghosts;
};

REGISTER_SYSTEM(RoleMoveTagetSystem);
