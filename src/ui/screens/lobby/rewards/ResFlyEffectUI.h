// The layer in which rewards fly to their counters.
#pragma once

#include "engine/core/Math.h"
#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/rewards/GetCoinEffectUIComponent.h"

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
  void ShowAddHoliday1Currency1Ani(int addCount);
  void ShowAddHoliday1Currency2Ani(int addCount);
  void ShowAddHoliday1Currency3Ani(int addCount);
  void ShowAddHoliday2Currency1Ani(int addCount);
  void ShowAddHoliday2Currency2Ani(int addCount);
  void ShowAddHoliday2Currency3Ani(int addCount);
  void ShowAddItemAni(ItemPtr itemData, float startPosX, float startPosY);
  void BanTouchWhenFly();
  bool IsCanTouch();

  std::unique_ptr<GetCoinEffectUIComponent> coinEffect, gemEffect, energyEffect, expEffect, noAdEffect;
  /// Where task points and cycle-event points fly to.
  Vec2 appos{0, 0}, cycleAppos{0, 0};
};
