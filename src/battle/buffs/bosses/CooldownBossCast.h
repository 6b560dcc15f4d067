// A boss's skill that comes by the clock.
#pragma once

#include "battle/buffs/SkillKit.h"
#include "battle/buffs/bosses/BossCast.h"
#include "ecs/components/WallComponent.h"

/// Cast first after f2 seconds, and then f1 seconds after the end of each cast.
class CooldownBossCast : public BossCast {
 public:
  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> caster, Ptr<BuffBase> newBuff) override {
    BossCast::BuffInit(world, caster, newBuff);
    untilDue = f2;
  }

 protected:
  bool IsDue(Ptr<EcsEntity>, float delta) override { return Shooting::RunsOut(untilDue, delta); }
  void OnFinish(Ptr<EcsEntity>) override { untilDue = f1; }

  /// How far the caster stands from the castle's front.
  static float RoomAhead(Ptr<EcsEntity> caster) { return PosOf(caster).z - 2.3f; }

 private:
  float untilDue = 0;
};

/// Null in a world without one.
inline Ptr<EcsEntity> CastleWall() { return GameCore::World()->GetSingleCompoentEntity<WallComponent>(); }
