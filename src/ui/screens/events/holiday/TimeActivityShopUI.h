// A holiday's store, where the event's second currency buys goods, some of them a limited number of times. A press
// buys one, or opens the bulk-buy pop-up when the player could take many. The twins differ in their art and in the
// screens they lead to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/screens/events/holiday/HolidayScreen.h"

namespace NewYearUI {
class UI_TimeActivityShopUI;
class UI_ShopItem;
}  // namespace NewYearUI
namespace TimeActivityTwoUI {
class UI_TimeActivityTwoShopUI;
}
struct StoreData;
struct UserItemData;

/// What the store's twins share, whatever their view.
namespace HolidayStore {
/// The cost of one piece; nothing when the row's price cannot be read.
std::optional<int> CostOf(const StoreData& row);
/// What the row's reward is called in the store.
std::string NameOfGoods(const UserItemData& item);
}  // namespace HolidayStore

/// The second generation's views derive from the first's, which is all that the store touches.
template <class Holiday>
class HolidayStoreScreen : public HolidayScreen<NewYearUI::UI_TimeActivityShopUI, Holiday> {
 public:
  void InitPanelNumber();
  void OnRewardLanded() override { InitPanelNumber(); }

  /// Sends the purchase to analytics, for the first holiday only.
  static void TrackHoliday1Store(std::string_view timeActivityType, Ptr<const StoreData> storeData, int purchaseNum,
                                 int totalCost, int remainingCurrency);

 private:
  void OnLoad() override;
  void Fill() override { InitNewYearUI(); }
  bool IsOver() const override { return !this->IsScreenPeriodOpen(); }
  /// Also redraws the list once what has been bought changed without it, as when the daily limits start again.
  void EverySecond() override;
  void Update() override;
  void UpdataUIText();
  void InitNewYearUI();
  void Render_List0_Item(int index, NewYearUI::UI_ShopItem& row);
  void Buy(const std::string& storeID);
  void AddRewardToUser(const std::vector<std::shared_ptr<UserItemData>>& rewardList);
  std::string Currency2Type() const;
  const std::string& Event() const { return this->showTimeActivityType; }

  /// How many of each row have been bought, in display order.
  std::vector<int> BoughtCounts() const;

  std::vector<std::string> storeIDs;  ///< In display order: what can be bought, then what is sold out.
  std::vector<int> shownCounts;       ///< What the list shows as bought.
};

class TimeActivityShopUI : public HolidayStoreScreen<HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityShopUI";
};

class TimeActivityTwoShopUI : public HolidayStoreScreen<HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoShopUI";
  using View = TimeActivityTwoUI::UI_TimeActivityTwoShopUI;
};
