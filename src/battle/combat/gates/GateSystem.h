// Notices the player's units leaving the castle, cools the gates' gears, and keeps what the gates show up to date.
#pragma once

#include <map>

#include "battle/combat/gates/GateLook.h"
#include "ecs/core/EcsSystem.h"

class GateSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void PassGates(FormationComponent& board);
  /// The nearest open gate; null when all are blocked.
  Ptr<GateComponent> GetNearDoor(Vec3 pos) const;
  void Refresh(EcsEntity& entity, const FormationComponent& board);

  EcsMatcher units;
  EcsMatcher gates;
  float gatePosZ = -4;
  std::map<int, GateLook> drawnLooks;  ///< By the gate's entity.
};
