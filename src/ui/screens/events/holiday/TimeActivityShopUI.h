// A holiday's store, where the event's second currency buys goods, some of them a limited number of times. A press
// buys one, or opens the bulk-buy pop-up when the player could take many. The twins differ in their art and in the
// screens they lead to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/ui/GameScreen.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/rewards/RewardReceiver.h"

namespace NewYearUI {
class UI_TimeActivityShopUI;
class UI_ShopItem;
}  // namespace NewYearUI
namespace TimeActivityTwoUI {
class UI_TimeActivityTwoShopUI;
}
struct StoreData;
struct UserItemData;

class HolidayStoreScreen : public GameScreen<NewYearUI::UI_TimeActivityShopUI>,
                           public TimeActivityScreen,
                           public RewardReceiver {
 public:
  void Init(std::string_view showTimeActivityType) override;
  void InitPanelNumber();
  void OnRewardLanded() override { InitPanelNumber(); }
  std::string GetInitialActivityType() const;

  /// The cost of one piece; nothing when the row's price cannot be read.
  static std::optional<int> CostOf(const StoreData& row);
  /// What the row's reward is called in the store.
  static std::string NameOfGoods(const UserItemData& item);
  /// Sends the purchase to analytics, for the first holiday only.
  static void TrackHoliday1Store(std::string_view timeActivityType, Ptr<const StoreData> storeData, int purchaseNum,
                                 int totalCost, int remainingCurrency);

 protected:
  struct Look {
    std::string_view panelArt, badgeArt;  ///< Of the panel's loaders m_n6 and m_n21.
    std::string_view giftBagScreen, hubScreen;
    bool servesSecondHoliday;
  };
  virtual Look LookOf() const = 0;

 private:
  void OnLoad() override;
  void Update() override;
  void OnUnLoad() override;
  void UpdataUIText();
  void InitNewYearUI();
  void Render_List0_Item(int index, NewYearUI::UI_ShopItem& row);
  void Buy(const std::string& storeID);
  void AddRewardToUser(const std::vector<std::shared_ptr<UserItemData>>& rewardList);
  std::string Currency2Type() const;
  bool IsServed(std::string_view type) const;

  std::string showTimeActivityType;
  std::vector<std::string> storeIDs;  ///< In display order: what can be bought, then what is sold out.
  float timer = 0;
};

class TimeActivityShopUI : public HolidayStoreScreen {
 public:
  static constexpr std::string_view UIName = "TimeActivityShopUI";

 private:
  Look LookOf() const override {
    return {"cj_wjtz04", "gw_hdsd", "TimeActivityGiftBagUI", "TimeActivityMainUI", false};
  }
};

class TimeActivityTwoShopUI : public HolidayStoreScreen {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoShopUI";
  using View = TimeActivityTwoUI::UI_TimeActivityTwoShopUI;

 private:
  Look LookOf() const override {
    return {"Abattoir/cj_wjtz04_Abattoir", "Abattoir/gw_hdsd_Abattoir", "TimeActivityTwoGiftBagUI",
            "TimeActivityTwoMainUI", true};
  }
};
