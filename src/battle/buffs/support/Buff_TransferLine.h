// The line along which a hero draws an ally to himself.
#pragma once

#include "battle/combat/BuffBase.h"

/// Sits on the ally, and lets him go f1 from its creator.
class Buff_TransferLine : public BuffBase {
 public:
  static constexpr char BuffName[] = "TransferLine";

  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> ally, Ptr<BuffBase> newBuff) override;
  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> ally, float delta) override;
  void BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity> ally) override;

 private:
  float ReleaseDistance() const { return f1; }

  void DrawLine(Ptr<EcsEntity> ally, Vec3 pullPoint) const;
  void Release(Ptr<EcsEntity> ally);

  bool isHolding = false;
};
