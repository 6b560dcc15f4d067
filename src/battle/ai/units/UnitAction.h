// The base of what units and the king do. An action only steers: UnitCtrlSystem does the moving.
#pragma once

#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/combat/BuffKit.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FRigidComponent.h"

class UnitAction : public BTActionNode {
 protected:
  AIComponent& Mind() const { return *GetEntity()->Get<AIComponent>(); }
  UnitComponent& Unit() const { return *GetEntity()->Get<UnitComponent>(); }
  TeamComponent& Team() const { return *GetEntity()->Get<TeamComponent>(); }
  FRigidComponent& Body() const { return *GetEntity()->Get<FRigidComponent>(); }
  const Vec3& Pos() const { return PosOf(GetEntity()); }
  void MoveTo(Vec3 to) const { MovePosOf(GetEntity(), to); }

  Ptr<EcsEntity> NearestEnemy() const;
  /// A wall spans the field, so only the distance along z counts for it.
  bool IsInRange(Ptr<EcsEntity> target) const;
  /// Walks and looks that way.
  void Head(float x, float z) const;
  void HeadFor(Vec3 goal) const;
  void SetAnimationSpeed(float scale) const;
};
