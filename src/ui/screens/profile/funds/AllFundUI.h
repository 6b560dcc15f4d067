// The three funds, a tab each.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/profile/funds/Fund.h"

class UI_AllFundUI;
class UI_FundTeam;
class UI_FundTypeBtn;
class UI_VipBtn;

class AllFundUI : public GameScreen<UI_AllFundUI> {
 public:
  static constexpr std::string_view UIName = "AllFundUI";
  enum FundType { kLevelFund = Fund::kLevel, kAdventureFund = Fund::kAdventure, kEndlessFund = Fund::kEndless };

  /// Shows the fund of that FundType.
  void Init(int type);
  /// Draws the current tab anew.
  void RefreshCurrentView();

 private:
  void OnLoad() override;
  void Update() override;
  void ShowTabs();
  void ShowTexts(const Fund& fund);
  void FillRung(UI_FundTeam& row, int index);
  void FillTrackButton(UI_VipBtn& button, const Fund& fund, int track);
  void TapTrack(int track);
  void GetFundReward();
  Ptr<UI_FundTypeBtn> TabOf(int type) const;

  Fund::Type entranceType = Fund::kLevel;
};
