/*
 * Holds a hero in place as an enlarged obstacle while his health is below a percentage of its
 * maximum. BuffUpdate notices the wound, applies the damage reduction and marks the action ready;
 * the action then pins him until he is healed or has no unit component. ActionEnd takes back what
 * the two earlier stages changed, using the scale saved at the start.
 */
#include "battle/buffs/Shooting.h"
#include "battle/combat/physics/PhyUtility.h"
#include "ecs/components/FRigidComponent.h"

/// A badly hurt hero grows, plants himself as an obstacle and takes less damage until he is healed.
class Buff_IntoShield : public BuffBase {
 public:
  static constexpr char BuffName[] = "IntoShield";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // The ready flag stays up until ActionEnd, so the reduction is entered once per wound.
    if (isActionReady || !IsHurt(owner)) return;
    isActionReady = true;
    SetEntries(owner, {"DmgReduce_" + ToText(ReductionPercent()) + "%"});
  }

  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    Shooting::BeginActing(owner, Shooting::HasFourStars(owner) ? "Skill1_2" : "Skill1");
    pos = PosOf(owner);
    // A hero beyond the top edge is planted one unit inside it.
    if (pos.z > PhyUtility::mapSizeYTop) pos.z = PhyUtility::mapSizeYTop - 1;
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_10001_AddPowerEffect, pos);
    UnitOf(owner)->isObstacles = true;
    // Must be read before the resize, since ActionEnd restores it. Just x is kept, so the scale is
    // taken to be uniform.
    usualScale = ScaleOf(owner).x;
    ResizeOf(owner, Vec3(usualScale + Growth()));
  }

  bool ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // Repeated every step, which undoes any movement since the last one.
    MovePosOf(owner, pos);
    SetRadius(owner, kPlantedRadius);
    return !IsHurt(owner);
  }

  void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    isActionReady = false;
    Shooting::EndActing(owner);
    SetEntries(owner, {});
    SetRadius(owner, kUsualRadius);
    owner->Get<TransformComponent>()->Resize(Vec3(usualScale));
    if (const Ptr<UnitComponent> unit = UnitOf(owner)) unit->isObstacles = false;
  }

 private:
  static constexpr float kUsualRadius = 0.7f;
  static constexpr float kPlantedRadius = 1.4f;

  float ThresholdPercent() const { return f1; }
  float ReductionPercent() const { return f2; }
  float Growth() const { return f4 * 0.01f; }

  bool IsHurt(Ptr<EcsEntity> owner) const {
    const Ptr<UnitComponent> unit = UnitOf(owner);
    // With f1 at 30 and a maximum of 1000, he is hurt below 300; at exactly 300 he is not.
    return unit && unit->hp < unit->maxHp * ThresholdPercent() * 0.01f;
  }

  static void SetRadius(Ptr<EcsEntity> owner, float radius) {
    if (const Ptr<FRigidComponent> body = owner->Get<FRigidComponent>()) body->radius = radius;
  }

  Vec3 pos{};
  float usualScale = 1;
};

REGISTER_BUFF(Buff_IntoShield);
