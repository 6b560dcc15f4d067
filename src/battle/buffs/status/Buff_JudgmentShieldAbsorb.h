// The shield that a king puts over the wall. His skill keeps its time and ends it.
#pragma once

#include "battle/combat/BuffBase.h"

/// Takes damage in the wall's place: f1 in all, for a shown f2 seconds, in the look of template f8.
class Buff_JudgmentShieldAbsorb : public BuffBase {
 public:
  static constexpr char BuffName[] = "JudgmentShieldAbsorb";

  float shieldHp = 0;
  float shieldMaxHp = 0;
  float shieldRemainTime = 0;

  /// From 0, broken, to 1.
  float ShareLeft() const { return shieldMaxHp > 0 ? shieldHp / shieldMaxHp : 0; }

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> wall, Ptr<BuffBase>) override;
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> wall, float) override;
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> wall) override;
  float InjuryCalculationFront(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity>, float dmg) override;

 private:
  void DrawBar(Ptr<EcsEntity> bar) const;
  void ShowWear();

  int shieldVisualEffectId = -1;
  std::string_view shownClip;
};
