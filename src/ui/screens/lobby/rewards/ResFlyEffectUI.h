// The layer in which rewards fly to their counters: currencies as a swarm of icons, other things as a card.
#pragma once

#include "engine/core/Math.h"
#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/rewards/GetCoinEffectUIComponent.h"
#include "ui/screens/rewards/GetItemEffectUIComponent.h"

class UI_ResFlyEffectUI;

class ResFlyEffectUI : public GameScreen<UI_ResFlyEffectUI> {
 public:
  static constexpr std::string_view UIName = "ResFlyEffectUI";

  void ShowAddCoinAni(int addCount);
  void ShowAddGemAni(int addCount);
  void ShowAddNoAdAni(int addCount);
  void ShowAddEnergyAni(int addCount);
  void ShowAddExpAni(int addCount);
  void ShowAddApAni(int addCount);
  void ShowAddDailyLevelApAni(int addCount);
  void ShowAddNewYearTimeActivityApAni(int addCount);
  void ShowAddCycleActivityApAni(int addCount);
  void ShowAddEndlessApAni(int addCount);
  void ShowAddHoliday1Currency1Ani(int addCount) { FlyHolidayCurrency(0, "denglong", addCount); }
  void ShowAddHoliday1Currency2Ani(int addCount) { FlyHolidayCurrency(1, "bianpp", addCount); }
  void ShowAddHoliday1Currency3Ani(int addCount) { FlyHolidayCurrency(2, "hongbao", addCount); }
  void ShowAddHoliday2Currency1Ani(int addCount) { FlyHolidayCurrency(0, "jiaodoujuan", addCount); }
  void ShowAddHoliday2Currency2Ani(int addCount) { FlyHolidayCurrency(1, "jd_yinbi", addCount); }
  void ShowAddHoliday2Currency3Ani(int addCount) { FlyHolidayCurrency(2, "jd_haoj", addCount); }
  /// With -1 in either coordinate the card starts in the middle.
  void ShowAddItemAni(ItemPtr itemData, float startPosX, float startPosY);

  /// Swallows touches until nothing flies any more.
  void BanTouchWhenFly();
  void TryOpenTouchWhenFly();
  bool IsCanTouch() const;
  bool isAnimation() const;

  GetCoinEffectUIComponent coinEffect, gemEffect, energyEffect, expEffect, noAdEffect;
  /// Where task points and cycle-event points fly to, on the UI root.
  Vec2 appos{0, 0}, cycleAppos{0, 0};

 private:
  struct Swarm {
    std::string_view icon;
    Vec2 target;
    float scale = 1;
    Action onLanded = {};
    bool onePerPoint = false;
  };

  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;

  void Fly(GetCoinEffectUIComponent& effect, int addCount, Swarm swarm);
  void FlyHolidayCurrency(int slot, std::string_view icon, int addCount);
  void OnCardLanded(std::string_view type, Ptr<ui::Widget> target);

  GetCoinEffectUIComponent apEffect, cycleApEffect, endlessApEffect, holidayEffects[3];
  const std::vector<GetCoinEffectUIComponent*> effects = {
      &coinEffect,    &gemEffect,       &noAdEffect,        &energyEffect,      &expEffect,        &apEffect,
      &cycleApEffect, &endlessApEffect, &holidayEffects[0], &holidayEffects[1], &holidayEffects[2]};
  GetItemEffectUIComponent itemEffect;
  /// The last targets, for a flight whose counter is not on show.
  Vec2 coinPos{0, 0}, gemPos{0, 0}, energyPos{0, 0}, expPos{0, 0}, holidayPos[3]{};
};
