/*
 * Draws an ally to the hero who created the buff and stretches a visible line between the two.
 * BuffInit holds the ally and creates the line, BuffUpdate moves him and redraws it, and Release
 * lets him go on arrival, when the puller is gone or on disposal. The hold is a raised
 * `banAction`, which `isHolding` keeps in balance.
 */
#include "battle/buffs/support/Buff_TransferLine.h"

#include "battle/ai/endless/InftUtility.h"
#include "battle/buffs/Shooting.h"
#include "battle/combat/units/EntityPicture.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/scene/visuals/SpriteView.h"

REGISTER_BUFF(Buff_TransferLine);

namespace {

constexpr float kPullSpeed = 40;
constexpr float kLaneChangeDistance = 10;

Vec3 LineEnd(Ptr<EcsEntity> unit) {
  const Ptr<ColliderComponent> collider = unit->Get<ColliderComponent>();
  return collider ? PosOf(unit) + collider->offset : PosOf(unit);
}

void JoinLaneAt(Ptr<EcsEntity> ally, Vec3 pos) {
  // Lanes are numbered one above the track index, so index 0 is lane 1.
  const int lane = InftUtility::GetTrackIndexByPos(pos) + 1;
  ally->Get<TeamComponent>()->group = lane;
  ally->Get<FRigidComponent>()->useTrack = lane;
}

}  // namespace

void Buff_TransferLine::BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> ally, Ptr<BuffBase> newBuff) {
  // A renewal would otherwise lose the id of the old line and leave it on screen.
  DestroyEffect();
  CopyNumbers(newBuff, 1);
  if (newBuff) creatorId = newBuff->creatorId;
  const Ptr<EcsEntity> puller = world->GetEntityByID(creatorId);
  if (!puller) return Release(ally);

  // The counter goes up only if the ally is not held yet, since Release lowers it just once.
  if (!std::exchange(isHolding, true)) ++UnitOf(ally)->banAction;
  UnitOf(ally)->isActing = true;
  effectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_10012_TransferLineEffect, PosOf(ally));
  DrawLine(ally, LineEnd(puller));
}

void Buff_TransferLine::BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> ally, float delta) {
  const Ptr<EcsEntity> puller = world->GetEntityByID(creatorId);
  if (!isHolding || !puller) return Release(ally);
  const Vec3 pullPoint = LineEnd(puller);
  if (Distance(PosOf(ally), pullPoint) <= ReleaseDistance()) return Release(ally);

  // At speed 40 a frame of 0.02 seconds moves him 0.8, and MoveTowards does not overshoot the
  // point.
  const Vec3& pos = MovePosOf(ally, MoveTowards(PosOf(ally), pullPoint, kPullSpeed * delta));
  // He takes over the puller's lane shortly before arrival, within 10 units, and only in this
  // mode.
  if (GameKnowledgeData::isInft && Distance(pos, pullPoint) <= kLaneChangeDistance) JoinLaneAt(ally, pullPoint);
  DrawLine(ally, pullPoint);
}

void Buff_TransferLine::BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> ally) {
  Release(ally);
  // Cleared here and not in Release, so the ally cannot be chosen again until the buff is really
  // gone.
  UnitOf(ally)->isTransferTarget = false;
}

void Buff_TransferLine::DrawLine(Ptr<EcsEntity> ally, Vec3 pullPoint) const {
  const Ptr<EcsEntity> line = GameCore::World()->GetEntityByID(effectId);
  const Ptr<Node> picture = PictureOf(line);
  if (!picture) return;
  MovePosOf(line, LineEnd(ally));
  line->Get<Render3DComponent>()->SetPos(PosOf(line));
  Shooting::SetYaw(line, YawOf(pullPoint - PosOf(line)));
  if (const Ptr<Node> rope = picture->Find("LineEffect"))
    rope->Get<SpriteView>()->size = Vec2{1, Distance(PosOf(ally), pullPoint)};
}

void Buff_TransferLine::Release(Ptr<EcsEntity> ally) {
  DestroyEffect();
  buffKeepTime = 0;
  // What follows runs once per hold, though both BuffUpdate and BuffDispose may call this.
  if (!std::exchange(isHolding, false)) return;
  UnitOf(ally)->isActing = false;
  --UnitOf(ally)->banAction;
}
