// The gift trail: a chain of packs, each of which opens the next. Its two layouts take turns.
#pragma once

#include "ui/screens/events/cycle/CycleEventScreen.h"

class UI_CycleActivityGiftBagUI;

class CycleActivityGiftBagUI : public CycleEventScreen<UI_CycleActivityGiftBagUI> {
 public:
  static constexpr std::string_view UIName = "CycleActivityGiftBagUI";

  /// Draws the chain, centred on the next pack.
  void Init();

 private:
  bool ShouldAutoCloseByActivityState() override;
  void SetUp() override;
  void EverySecond() override;
  void ReportShown() override;
};
