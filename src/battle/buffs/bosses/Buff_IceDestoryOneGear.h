// The ice strike. Its launcher hands it its piece, so that no two of one cast take the same.
#pragma once

#include "battle/buffs/bosses/BoardCarrier.h"

/// Stops a piece for f3 seconds, under a block of ice that fades.
class Buff_IceDestoryOneGear : public GearStrike {
 public:
  static constexpr char BuffName[] = "IceDestoryOneGear";

  /// `roleData` may be null.
  void SetTarget(const PiecePtr& roleData, const FormationComponent& formation, Ptr<EcsEntity> carrier);
  /// Thaws the piece, however the strike has ended.
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> carrier) override;

 private:
  float FreezeTime() const { return f3; }

  void Impact(Ptr<EcsEntity> carrier) override;
  bool Aftermath(float delta) override;
  /// Keeps the block on its piece.
  void FixedPos(Ptr<EcsEntity> block) const;
  void SetWorking(bool working) const;

  bool hasFrozen = false;
  float frozenLeft = 0;
};
