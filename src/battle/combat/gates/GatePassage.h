// One of the player's units leaving through a gate, whose gears protect it and send duplicates along.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "engine/core/Math.h"

struct FormatioRoleData;

class GatePassage {
 public:
  GatePassage(Ptr<EcsEntity> hero, const GateComponent& gate, FormationComponent& board)
      : hero(hero), gate(gate), board(board) {}

  void ApplyGears();

 private:
  void IllusionGateCreateHero(FormatioRoleData& gear);
  bool IsCopiedBy(const FormatioRoleData& charge, int freeManpower) const;
  /// A duplicate with the hero's looks, buffs and entries. Null when it cannot be built.
  Ptr<EcsEntity> DoorCreatHero(Vec3 pos, bool addManpowerCom) const;
  void CopyBuffsTo(Ptr<EcsEntity> duplicate) const;
  void SendOff(Ptr<EcsEntity> duplicate) const;

  Ptr<EcsEntity> hero;
  const GateComponent& gate;
  FormationComponent& board;
};
