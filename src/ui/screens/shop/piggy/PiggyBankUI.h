// The piggy bank: what it has saved, feeding it to make it hold more, and breaking it.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_PiggyBankUI;

class PiggyBankUI : public GameScreen<UI_PiggyBankUI> {
 public:
  static constexpr std::string_view UIName = "PiggyBankUI";

  /// Shows the bank and its tasks anew.
  void InitInfo();

  /// Each of the ascending `thresholds` closes an equal part of the bar.
  static float CalculateFillAmount(int count, const std::vector<int>& thresholds);

 private:
  void OnLoad() override;
  void OnShow() override;
  void WireButtons();
  void InitInfoUI();
  void ShowAmounts(int payout);
  void ShowStages(int payout);
  void InitButtonInfo(int payout);
  void OnTaskClaimed(const std::string& taskID);
  void OnFeedTapped();
  void Break();
};
