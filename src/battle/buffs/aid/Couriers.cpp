// Gifts that fly from a function gear to their receiver, and take effect on arrival.
#include "battle/board/FormatioUtility.h"
#include "battle/buffs/SkillKit.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"

// Moves the gift a step per update and calls Deliver once, on arrival. A derived class gives the
// route and decides what the gift does; it must dispose of the gift itself, because the buff has
// let go of it by then.
class Courier : public BuffBase {
 public:
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override {
    DestroyEffect();
    effectId = GameEnetityFactory::CreatEffect(route.effect, {startX, 0, startZ});
  }

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> receiver, float delta) override {
    const Ptr<EcsEntity> gift = EntityById(effectId);
    if (!gift) return;
    // Worked out anew at each update, so the gift follows a receiver who moves.
    const Vec3 goal = PosOf(receiver) + Vec3(0, 0, route.aimAhead);
    MovePosOf(gift, MoveTowards(PosOf(gift), goal, delta * kSpeed));
    if (Distance(PosOf(gift), goal) >= route.arrivalRange) return;
    // Forgetting the id stops later updates from delivering again, and keeps BuffDispose from
    // destroying a gift that Deliver lets linger: the gate's gift stays for 0.2 seconds, the buff
    // for only 0.1.
    effectId = -1;
    buffKeepTime = kLingerSeconds;
    Deliver(world, receiver, gift);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity>) override { DestroyEffect(); }

 protected:
  struct Route {
    std::string_view effect;
    float aimAhead;  ///< Along z, from the receiver's feet.
    float arrivalRange;
  };
  explicit Courier(Route route) : route(route) {}

  /// Also gets rid of the gift.
  virtual void Deliver(Ptr<EcsWorld>, Ptr<EcsEntity> receiver, Ptr<EcsEntity> gift) = 0;

 private:
  static constexpr float kSpeed = 15;
  static constexpr float kLingerSeconds = 0.1f;

  const Route route;
  const float &startX = f2, &startZ = f3;
};

class Buff_Heal : public Courier {
 public:
  static constexpr char BuffName[] = "Heal";

  // Aims 1 ahead of the unit along z. The tiny range means that the gift has to reach that point
  // itself, which MoveTowards brings about with its last step.
  Buff_Heal() : Courier({PrefabName::Base_MyUnits_60005_AddHpMoveEffect, 1, 1e-5f}) {}

 private:
  void Deliver(Ptr<EcsWorld>, Ptr<EcsEntity> unit, Ptr<EcsEntity> gift) override {
    gift->Destory();
    // A share of the receiver's own full health: 20 percent of 500 gives 100.
    BuffUtility::HealTarget(unit, UnitOf(unit)->maxHp * healthPercent * 0.01f);
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_60005_AddHp, PosOf(unit));
    PlaySound(SoundAssetsEnum::Heal);
  }

  const float& healthPercent = f1;
};
REGISTER_BUFF(Buff_Heal);

/// Charges a gate with a gear's function, or recharges the gears of that function that it holds.
class Buff_CopyDoorGo : public Courier {
 public:
  static constexpr char BuffName[] = "CopyDoorGo";

  Buff_CopyDoorGo() : Courier({PrefabName::Base_MyUnits_60023_CopyDoorGoEffect, 1.5f, 0.1f}) {}

 private:
  void Deliver(Ptr<EcsWorld> world, Ptr<EcsEntity> gate, Ptr<EcsEntity> gift) override {
    // Set before the gear is looked up, so the gift vanishes even if there is nothing to deliver.
    Skills::ExpireIn(gift, 0.2f);
    const Ptr<FormationComponent> board = world->GetSingleCompoent<FormationComponent>();
    const PiecePtr gear = FormatioUtility::GetRoleDataByUUID(board->roleList, ToInt(gearUuid));
    if (!gear) return;  // Sold or smashed on the way.
    Charge(gate->Get<GateComponent>()->doorGearCdData, gear);
    PlaySound(SoundAssetsEnum::BL);
  }

  // Sets the gear to its full charge, which also goes to the running gears with the same function.
  // With a charge of 8, two such gears that stand at 1 and 3 both go to 8 and nothing is added;
  // without a match the gear itself joins the list.
  static void Charge(PieceList& running, const PiecePtr& gear) {
    gear->freeF1 = gear->creatTargetF1;
    bool isRunning = false;
    for (const PiecePtr& other : running) {
      if (other->creatTargetFun != gear->creatTargetFun) continue;
      other->freeF1 = gear->creatTargetF1;
      isRunning = true;
    }
    if (!isRunning) running.push_back(gear);
  }

  const float& gearUuid = f1;
};
REGISTER_BUFF(Buff_CopyDoorGo);
