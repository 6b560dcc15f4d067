// The daily and unlimited packs of the second generation of holidays.
#pragma once

#include "ui/screens/events/holiday/TimeActivityGiftBagUI.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoGiftBagShopUI;
}

class TimeActivityTwoGiftBagShopUI : public GameScreen<TimeActivityTwoUI::UI_TimeActivityTwoGiftBagShopUI>,
                                     public TimeActivityScreen {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoGiftBagShopUI";

  TimeActivityTwoGiftBagShopUI();
  void Init(std::string_view activityType) override;
  void InitNewYearGiftBagUI();
  void InGuideFreeGet(const ShopData& shopData) { list.InGuideFreeGet(shopData); }
  void SetInGuideOne(bool value) { list.inGuideOne = value; }
  std::string GiftPackShopType() const;

 private:
  void OnLoad() override;
  void Update() override;
  void UpdateTimeText();

  std::string showTimeActivityType;
  HolidayPackList list;
  float timer = 0;
};
