/*
 * Lets buffs read and set what an entity's components hold, and keeps no state of its own: effect
 * ids stay with the caller, and a counter's share in the buff's CounterHold. A landing place is
 * chosen in two steps: a point behind an enemy, or a fixed way ahead if none will do, is then
 * drawn back to the enemy's living walls. Parts of a picture are searched for by name, and the
 * result may go straight into PlayClip, which takes null.
 */
#include "battle/buffs/SkillKit.h"

#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/animation/ClipPlayer.h"

// The flag changes only when the unit is there to be counted, so flag and counter stay in step.
// The counter adds up the shares of several holders: with two of them it stands at 2, and one
// release leaves 1.
void CounterHold::Set(Ptr<EcsEntity> owner, bool hold) {
  const Ptr<UnitComponent> unit = UnitOf(owner);
  if (unit && std::exchange(isHeld, hold) != hold) (*unit).*counter += hold ? 1 : -1;
}

namespace {

// Looks depth first: a child is tested before what lies below it, and its whole branch before the
// next sibling. The starting node itself is not tested.
Ptr<Node> FindBelow(const Node& node, std::string_view name) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Ptr<Node> child = node.Child(i);
    if (child->name == name) return child;
    if (const Ptr<Node> below = FindBelow(*child, name)) return below;
  }
  return nullptr;
}

/// A king, or a hero still inside the castle or waiting on the board, has only the castle behind it: a unit that came
/// down there would stand at the back of the field, out of reach of most of the army that it was thrown over.
bool StandsInTheField(const UnitComponent& unit) { return !unit.isKing && !unit.IsGhost(); }

}  // namespace

namespace Skills {
namespace {

/// Between a castle's wall and its back edge lie its gates: a unit that came down there would stand in one, and keep
/// the heroes behind it from coming out.
Vec3 InFrontOfTheirWalls(Ptr<EcsEntity> owner, Vec3 point) {
  for (const Ptr<EcsEntity> wall : GameCore::World()->GetEntitys<WallComponent, TeamComponent, UnitComponent>()) {
    if (TeamOf(wall) == TeamOf(owner) || !IsLiving(wall)) continue;
    // Forward turns the comparison round for the other side. With a wall at z 20, a player's unit
    // bound for 23 gives 3 * 1 > 0 and is set to 20; x and y stay as they were.
    if ((point.z - PosOf(wall).z) * Forward(owner) > 0) point.z = PosOf(wall).z;
  }
  return point;
}

}  // namespace

bool IsHalted(Ptr<EcsEntity> owner) {
  const Ptr<AIComponent> ai = owner->Get<AIComponent>();
  return ai && ai->ban;
}

float Forward(Ptr<EcsEntity> owner) { return TeamOf(owner) == TeamComponent::kPlayer ? 1.0f : -1.0f; }

Ptr<EcsEntity> NearestEnemy(Ptr<EcsEntity> owner) {
  return UnitUtility::GetNestEnemy(owner, TeamOf(owner), GroupOf(owner));
}

UnitList MatesWithin(Ptr<EcsEntity> owner, float range) {
  UnitList mates = UnitUtility::GetNestFirendListByRange(owner, TeamOf(owner), range, GroupOf(owner), false);
  std::erase(mates, owner);
  return mates;
}

// Height is dropped before normalising, so it takes nothing from the length: from (0, 5, 0) to (3,
// 0, 4) gives (0.6, 0, 0.8).
Vec3 GroundDirection(Vec3 from, Vec3 to) { return Normalized(Vec3(to.x - from.x, 0, to.z - from.z)); }

Vec3 LandingBehindEnemies(Ptr<EcsEntity> owner, std::string_view ownBuff) {
  constexpr float kBlindThrow = 5;
  constexpr float kBehind = 0.5f;
  const auto scatter = [] { return GameCore::Random(-0.5f, 0.5f); };

  const Vec3 blind = PosOf(owner) + Vec3(scatter(), 0, Forward(owner) * kBlindThrow);
  for (const Ptr<EcsEntity> enemy : UnitUtility::GetFarthestEnemyList(owner, TeamOf(owner), GroupOf(owner))) {
    // The first enemy that passes decides the place. If none does, the blind throw of 5 ahead is
    // used.
    if (!StandsInTheField(*UnitOf(enemy)) || BuffUtility::GetBuff(enemy, ownBuff)) continue;
    // Scatter shifts x only. For a player's unit an enemy at z 12 gives 12.5, for the other side
    // 11.5; the height is the thrower's own.
    const Vec3 behind{PosOf(enemy).x + scatter(), blind.y, PosOf(enemy).z + Forward(owner) * kBehind};
    return InFrontOfTheirWalls(owner, behind);
  }
  return InFrontOfTheirWalls(owner, blind);
}

void ShowHealthBar(Ptr<EcsEntity> owner, bool shown) {
  if (const Ptr<HudComponent> hud = owner->Get<HudComponent>()) hud->ban = !shown;
}

void SetIdleClip(Ptr<EcsEntity> owner, std::string_view clip) { owner->Get<UnitCtrlComponent>()->IdleClip = clip; }

void SetWalkClip(Ptr<EcsEntity> owner, std::string_view clip) { owner->Get<UnitCtrlComponent>()->walkClip = clip; }

void PlayIdle(Ptr<EcsEntity> owner) {
  if (const Ptr<UnitCtrlComponent> clips = owner->Get<UnitCtrlComponent>()) AnimatorOf(owner)->Play(clips->IdleClip);
}

void SetAngles(Ptr<EcsEntity> entity, Vec3 degrees) {
  // Transform and picture hold their angles separately, so both are written; an entity without a
  // picture still has its transform turned.
  entity->Get<TransformComponent>()->eulerAngles = degrees;
  if (const Ptr<Render3DComponent> picture = entity->Get<Render3DComponent>()) picture->SetAngle(degrees);
}

void SendToPoint(Ptr<EcsEntity> bullet, Vec3 point, bool rotate) {
  // The move has to be added first, for it brings the component that is filled in below. An id of
  // -1 stands in for the target, as the goal is a point.
  GameEnetityFactory::AddBulletMoveToTarget(bullet, -1, rotate);
  const Ptr<BulletMoveToTargetComponent> flight = bullet->Get<BulletMoveToTargetComponent>();
  flight->trajectoryType = Trajectory::kStraight;
  flight->targetPos = point;
}

void Pierce(Ptr<EcsEntity> bullet) {
  ShotOf(bullet)->onlyHitTargetsOnce = true;
  ShotOf(bullet)->hitUnitDestory = false;
}

std::string TemplateOf(Ptr<EcsEntity> entity) {
  const Ptr<Render3DComponent> picture = entity->Get<Render3DComponent>();
  return picture ? picture->prefabName : "";
}

void FlashEffect(int& effectId, std::string_view prefab, Ptr<EcsEntity> owner) {
  if (!EntityById(effectId)) effectId = GameEnetityFactory::CreatFollowEffect(prefab, owner);
}

// The caller's id is already -1 when the world is asked, so a second call cannot reach the same
// entity again.
void Discard(int& entityId) { GameCore::World()->TryDestoryEntityByID(std::exchange(entityId, -1)); }

// An entity that has a timer already keeps that one, with its time replaced.
void ExpireIn(Ptr<EcsEntity> entity, float seconds) { entity->GetOrAdd<AutoDestoryComponent>()->keepTime = seconds; }

Ptr<Node> FindPart(Ptr<EcsEntity> entity, std::string_view name) {
  const Ptr<Node> picture = PictureOf(entity);
  return picture ? FindBelow(*picture, name) : nullptr;
}

void PlayClip(Ptr<Node> node, std::string_view clip) {
  if (const Ptr<ClipPlayer> player = node ? node->GetInTree<ClipPlayer>() : nullptr) player->Play(clip);
}

}  // namespace Skills
