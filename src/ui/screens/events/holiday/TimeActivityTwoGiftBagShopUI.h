// The daily and unlimited packs of the second generation of holidays.
#pragma once

#include "ui/screens/events/holiday/TimeActivityGiftBagUI.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoGiftBagShopUI;
}

class TimeActivityTwoGiftBagShopUI
    : public HolidayScreen<TimeActivityTwoUI::UI_TimeActivityTwoGiftBagShopUI, HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoGiftBagShopUI";

  TimeActivityTwoGiftBagShopUI();
  void InitNewYearGiftBagUI();
  void InGuideFreeGet(const ShopData& shopData) { list.InGuideFreeGet(shopData); }
  void SetInGuideOne(bool value) { list.inGuideOne = value; }
  std::string GiftPackShopType() const;

 private:
  void OnLoad() override;
  /// Whatever the holiday: the packs are those of its shop type.
  void OnBind() override;
  void EverySecond() override;
  void UpdateTimeText();

  HolidayPackList list;
};
