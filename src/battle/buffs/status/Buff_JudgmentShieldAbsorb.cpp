/*
 * Takes hits on the wall out of a pool of shield points and draws what is left.
 * InjuryCalculationFront drains the pool and hands back the rest of each hit, while BuffUpdate
 * redraws the bar and the shield's picture from it. BuffInit refills the pool each time but makes
 * the visuals only once. The remaining time is shown here and not counted down.
 */
#include "battle/buffs/status/Buff_JudgmentShieldAbsorb.h"

#include "battle/buffs/SkillKit.h"
#include "engine/scene/visuals/LabelView.h"
#include "engine/scene/visuals/SpriteView.h"

REGISTER_BUFF(Buff_JudgmentShieldAbsorb);

void Buff_JudgmentShieldAbsorb::BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> wall, Ptr<BuffBase>) {
  shieldHp = shieldMaxHp = f1;
  shieldRemainTime = f2;
  if (effectId == -1) {
    effectId = GameEnetityFactory::CreatEffect(PrefabName::Kings_11005_ShieldUI, PosOf(wall));
    Skills::ShowHealthBar(wall, false);
    GameEnetityFactory::CreatEffect(PrefabName::Kings_11005_AddShieldEffect, PosOf(wall));
  }
  if (shieldVisualEffectId == -1 && !f8.empty()) shieldVisualEffectId = GameEnetityFactory::CreatFollowEffect(f8, wall);
  // Forgets the clip, so that ShowWear plays it anew even when the wear is unchanged, as on a
  // freshly made picture.
  shownClip = {};
  ShowWear();
}

void Buff_JudgmentShieldAbsorb::BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> wall, float) {
  const Ptr<EcsEntity> bar = EntityById(effectId);
  if (!bar) return;
  MovePosOf(bar, PosOf(wall));
  DrawBar(bar);
  ShowWear();
}

void Buff_JudgmentShieldAbsorb::BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> wall) {
  DestroyEffect();
  Skills::Discard(shieldVisualEffectId);
  Skills::ShowHealthBar(wall, true);
}

float Buff_JudgmentShieldAbsorb::InjuryCalculationFront(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity>, float dmg) {
  if (shieldHp <= 0) return dmg;
  PlaySound(SoundAssetsEnum::GTHited);
  // With 30 left, a hit of 50 breaks the shield and 20 goes through.
  const float absorbed = std::min(dmg, shieldHp);
  shieldHp -= absorbed;
  return dmg - absorbed;
}

void Buff_JudgmentShieldAbsorb::DrawBar(Ptr<EcsEntity> bar) const {
  if (const auto fill = Skills::PartBehaviour<SpriteView>(bar, "bar")) fill->SetFillAmount(ShareLeft());
  if (const auto health = Skills::PartBehaviour<LabelView>(bar, "hp")) health->SetText(ToText(RoundToInt(shieldHp)));
  if (const auto time = Skills::PartBehaviour<LabelView>(bar, "time"))
    time->SetText(shieldRemainTime > 0 ? ToText(CeilToInt(shieldRemainTime)) + "s" : "");
}

void Buff_JudgmentShieldAbsorb::ShowWear() {
  // Exactly half still counts as whole.
  const std::string_view clip = ShareLeft() < 0.5f ? "Idle2" : "Idle1";
  if (std::exchange(shownClip, clip) != clip) Skills::PlayClip(PictureOf(EntityById(shieldVisualEffectId)), clip);
}
