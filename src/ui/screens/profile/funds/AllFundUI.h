// The three funds.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_AllFundUI;

class AllFundUI : public GameScreen<UI_AllFundUI> {
 public:
  static constexpr std::string_view UIName = "AllFundUI";

  enum FundType { kLevelFund, kAdventureFund, kEndlessFund };

  /// Shows the fund of that FundType.
  void Init(int type);
  /// Draws the current tab anew.
  void RefreshCurrentView();
};
