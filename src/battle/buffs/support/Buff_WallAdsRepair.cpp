/*
 * Repairs the wall once and shields it for as long as the buff lasts. The first BuffInit heals,
 * plays the effect and puts a hidden countdown into the health bar; BuffUpdate then fills in the
 * seconds and shows it, and BuffDispose hides it again. The bar is looked up anew each time,
 * because it may be missing or already destroyed.
 */
#include "battle/combat/BuffKit.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/HudComponent.h"
#include "kernel/audio/AudioModule.h"
#include "views/UI_HpBar.h"
#include "views/UI_WallInvBar.h"

/// Heals the wall and makes it invincible, with a countdown on its health bar. A second one only prolongs that.
class Buff_WallAdsRepair : public BuffBase {
 public:
  static constexpr char BuffName[] = "WallAdsRepair";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> wall, Ptr<BuffBase> newBuff) override {
    // A renewal does not heal again. It keeps the longer of the two times, not their sum: 5
    // seconds left and 8 new ones make 8.
    if (newBuff)
      buffKeepTime = std::max(buffKeepTime, newBuff->buffKeepTime);
    else
      Repair(wall);
    // Must follow the choice above, so that the shield lasts as long as the buff.
    BuffUtility::AddBuffToTarget(wall, "InvincibleShield", true, buffKeepTime);
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> wall, float) override {
    const Ptr<UI_WallInvBar> countdown = CountdownOf(wall);
    if (!countdown) return;
    // Rounded up, so 2.1 seconds show as 3 and zero does not appear while time is left.
    countdown->m_info1->SetText(ReplaceAll(info, "[F1]", ToText(CeilToInt(buffKeepTime))));
    countdown->SetVisible(true);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> wall) override {
    if (const Ptr<UI_WallInvBar> countdown = CountdownOf(wall)) countdown->SetVisible(false);
    DestroyEffect();
  }

 private:
  static constexpr char kCountdownName[] = "wallInv";

  void Repair(Ptr<EcsEntity> wall) {
    const float healPercent = GameRule("AdsRepairWall").F2;
    // A share of the full health, not of what is missing: 30 percent of 1000 heals 300.
    BuffUtility::HealTarget(wall, UnitOf(wall)->maxHp * healPercent * 0.01f);
    effectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyEffect_Base_AddWallHp, PosOf(wall));
    PlaySound(SoundAssetsEnum::Heal);
    info = Lz().GetText("InGameUI_024");
    // Adds a countdown only where an earlier repair has not left one.
    if (const Ptr<UI_HpBar> bar = HealthBarOf(wall); bar && !CountdownOf(wall)) AddCountdown(*bar);
  }

  static Ptr<UI_HpBar> HealthBarOf(Ptr<EcsEntity> wall) {
    const Ptr<HudComponent> hud = wall->Get<HudComponent>();
    return hud && hud->hpBar.IsAlive() ? hud->hpBar.Get() : nullptr;
  }

  static Ptr<UI_WallInvBar> CountdownOf(Ptr<EcsEntity> wall) {
    const Ptr<UI_HpBar> bar = HealthBarOf(wall);
    return bar ? As<UI_WallInvBar>(bar->FindChild(kCountdownName)) : nullptr;
  }

  /// It stays in the bar for the next repair.
  static void AddCountdown(UI_HpBar& bar) {
    const Ptr<UI_WallInvBar> countdown = UI_WallInvBar::CreateInstance();
    countdown->name = kCountdownName;
    bar.AddChildAt(countdown, 0);
    // Stays hidden until BuffUpdate has given it a text.
    countdown->SetVisible(false);
    countdown->SetPosition(bar.Width() / 2, bar.Height() / 2);
  }

  std::string info;
};

REGISTER_BUFF(Buff_WallAdsRepair);
