// The landing screen of a holiday: its eight features with their time left and red dots, the three event currencies,
// and on the event's last day a hint that it is about to end.
#pragma once

#include "ui/screens/events/holiday/HolidayScreen.h"

template <class ViewClass, class Generation>
class HolidayHub : public HolidayScreen<ViewClass, Generation>, public HolidayHubScreen {
 public:
  void UpdateBtnRedPoint() override;
  void UpdateGiftBagButtonState() override;
  void UpdateTopNumber() override;
  void UpdataUIText();
  void InitHint();
  void InitNewYearUI() {
    UpdateTopNumber();
    InitHint();
  }
  void OnRewardLanded() override { UpdateTopNumber(); }

 private:
  enum Feature { kSignIn, kDraw, kRisk, kStore, kPass, kGiftBag, kSurpassGiftBag, kTask, kFeatureCount };

  void OnLoad() override;
  void OnUnLoad() override;
  void OnBind() override;
  void Fill() override { InitNewYearUI(); }
  bool IsOver() const override { return !this->IsScreenPeriodOpen(); }
  void Update() override;
  void EverySecond() override {
    UpdataUIText();
    UpdateTopNumber();
  }

  void LoadLanguage();
  void WireButtons();
  void ShowDot(Feature feature);
  /// Opens a feature's screen once the period that it needs is checked.
  void OpenFeature(Feature feature, bool needsScreenPeriod, std::string_view kind);
  void OpenPacks();
  void PressSurpassGiftBag();
  void ToggleHint();

  std::string overText;
  bool isPlayAnim = false;
  float animTimer = 5;
};
