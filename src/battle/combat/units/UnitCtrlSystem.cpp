/*
 * Runs one UnitStep for each unit that is neither banned nor being destroyed. The step copies
 * health to the bar, turns the wanted direction into the body's velocity and the animator's clip,
 * lets a path overrule that, and handles death last. Death strips the entity of the components
 * that make it a unit, so later steps pass it over and a plain body is left.
 */
#include "battle/combat/units/UnitCtrlSystem.h"

#include "battle/combat/units/EntityPicture.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/BossComponent.h"
#include "ecs/components/BuffComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "kernel/audio/AudioModule.h"

REGISTER_SYSTEM(UnitCtrlSystem);

namespace {

constexpr float kBodyKeepTime = 1;
constexpr int kCorpseFrame = 28;
constexpr Color kCorpseGrey{0.5f, 0.5f, 0.5f, 1};
constexpr std::array kDeathCries{SoundAssetsEnum::Dead1, SoundAssetsEnum::Dead2, SoundAssetsEnum::Dead3};

/// One unit, for one step.
class UnitStep {
 public:
  explicit UnitStep(EcsEntity& entity) : entity(entity) {}

  void Run() {
    if (const Ptr<HudComponent> hud = entity.Get<HudComponent>()) {
      hud->nowHp = unit.hp;
      hud->maxHp = unit.maxHp;
    }
    unit.isMoving = false;
    // Without a sideways part the picture keeps the way it last faced.
    if (unit.rotateDir.x != 0) animator.useXFlip = unit.rotateDir.x < 0;
    // While the unit acts or may not steer, its velocity and clip are left alone here.
    if (!unit.isActing && !unit.IsBanDirCtrl()) Steer();
    // After Steer, so that a path has the last word on direction, velocity and clip.
    if (control.followPath) FollowPath();
    if (unit.isDead) Die();
  }

 private:
  void Walk(float speed) {
    unit.isMoving = true;
    body.vec = unit.dir * speed;
    animator.nowClip = control.walkClip;
  }

  void Halt(const std::string& clip) {
    body.vec = {};
    animator.nowClip = clip;
  }

  void Steer() {
    if (unit.dir.x != 0 || unit.dir.z != 0) return Walk(unit.GetSpeed());
    Halt(control.IdleClip);
  }

  void FollowPath() {
    // An empty path ends here at once, as does one whose last point has been reached.
    if (!HasIndex(control.path, control.pathIndex)) return EndPath();
    const Vec3 way = control.path[control.pathIndex] - transform.pos;
    // The heading was taken before this, so the turn to the next point comes one step later.
    if (Length(way) < control.arrivalRange) ++control.pathIndex;
    unit.rotateDir = unit.dir = Normalized(way);
    Walk(unit.speed);
  }

  void EndPath() {
    control.followPath = false;
    control.pathIndex = 0;
    unit.dir.x = unit.dir.z = 0;
    Halt(control.IdleClip);
  }

  void Die() {
    Halt(control.dieClip);
    entity.Remove<BuffComponent>();
    // Makes death happen once: FixedUpdate skips an entity that has no UnitCtrlComponent.
    entity.Remove<UnitCtrlComponent>();
    entity.Remove<UnitComponent>();
    entity.Remove<AIComponent>();
    entity.Remove<HudComponent>();
    LeaveBody();
    ShowDeath();
  }

  void RemoveBodyAfter(float seconds) { entity.GetOrAdd<AutoDestoryComponent>()->keepTime = seconds; }

  void LeaveBody() {
    if (control.deadDestroy) return RemoveBodyAfter(kBodyKeepTime);
    animator.stopFrame = kCorpseFrame;
    animator.color = kCorpseGrey;
    animator.triggerChangedColor = true;
  }

  void ShowDeath() {
    if (entity.Has<WallComponent>()) {
      ShowPart(&entity, "Root/ChengQiang", false);
      ShowPart(&entity, "Root/FeiXu", true);
      GameEnetityFactory::CreatEffect(PrefabName::Base_MyEffect_Base_WallBoom, transform.pos);
    } else if (!control.deadEffect.empty()) {
      EcsPrefabUtility::CreatPrefabEntity(control.deadEffect, transform.pos, {}, transform.scale);
      // Replaces the one second that LeaveBody may have set, so LeaveBody must run before
      // ShowDeath.
      RemoveBodyAfter(0);
    } else if (entity.Has<BossComponent>()) {
      PlaySound(SoundAssetsEnum::BossDead1);
    } else {
      PlaySound(kDeathCries.at(Random::Range(0, Count(kDeathCries))));
    }
  }

  // Must stay the first member: the initialisers below read it, and members are initialised in the
  // order of their declaration.
  EcsEntity& entity;
  // The entity must carry all five of these components, since each is dereferenced without a test.
  UnitComponent& unit = *entity.Get<UnitComponent>();
  UnitCtrlComponent& control = *entity.Get<UnitCtrlComponent>();
  FRigidComponent& body = *entity.Get<FRigidComponent>();
  AnimatorComponent& animator = *entity.Get<AnimatorComponent>();
  const TransformComponent& transform = *entity.Get<TransformComponent>();
};

}  // namespace

void UnitCtrlSystem::Init() { units.Init<UnitCtrlComponent>(world); }

void UnitCtrlSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : units.GetEntitys()) {
    const Ptr<UnitCtrlComponent> control = entity->Get<UnitCtrlComponent>();
    if (control && !control->ban && !entity->IsDestory()) Guarded([entity] { UnitStep(*entity).Run(); });
  }
}

void UnitCtrlSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<UnitCtrlComponent> control = component->As<UnitCtrlComponent>();
  if (control && PictureOf(entity)) control->root = PictureOf(entity)->Find("Root");
}
