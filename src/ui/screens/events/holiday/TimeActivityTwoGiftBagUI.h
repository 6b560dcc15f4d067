// The packs of the second generation of holidays: first a sequence of packs, each of which opens the next, and once
// all are bought, the paid packs. An entry in the paid packs' selector leads back to the sequence.
#pragma once

#include "ui/screens/events/holiday/TimeActivityGiftBagUI.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoGiftBagUI;
}
class UI_GiftBagBuyBtn;
class UI_GiftBagOne;
class UI_GiftBagTwoItem;

class TimeActivityTwoGiftBagUI : public HolidayScreen<TimeActivityTwoUI::UI_TimeActivityTwoGiftBagUI, HolidayTwo>,
                                 public TimeActivityGiftBagScreen {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoGiftBagUI";
  enum PackState { kLocked, kUnlocked, kBought };

  TimeActivityTwoGiftBagUI();
  using HolidayScreen::Init;
  void Init(std::string_view activityType, std::string_view giftBagID) override;
  /// After a pack of this holiday was granted.
  void SetBuyAct(std::string_view purchasedBagID);
  void RefreshGiftBagView();
  std::string GiftPackShopType() const;

  /// The packs sold once, in the order in which they open.
  std::vector<Ptr<const ShopData>> GetHolidayOncePaidGiftBagList() const;
  PackState GetGiftBagStateIndex(const ShopData& pack) const;
  bool AreAllListGiftPurchased() const;
  int GetFirstUnpurchasedGiftIndex() const;

 private:
  void OnLoad() override;
  void Fill() override { RefreshGiftBagView(); }
  /// It closes a second late, with a word.
  bool IsOver() const override { return false; }
  void EverySecond() override;
  void Hide() override;

  void RefreshGiftBagOne();
  void RenderGiftBagOneItem(int index, UI_GiftBagTwoItem& row, const std::vector<Ptr<const ShopData>>& packs);
  void BindGiftBagCell(UI_GiftBagOne& card, const ShopData& pack, PackState state);
  void PressCard(const std::string& shopID);
  bool IsGiftBagPurchasedInTimeActivity(const ShopData& pack) const;
  bool IsGiftBagUnlockedByVisibleTypeSequence(const ShopData& pack) const;
  void ScrollListItemToCenter(ui::List& list, int itemIndex) const;
  void RefreshHolidayPaidGiftBagView(int visibleCount);
  void RefreshHolidayPaidGiftBagViewKeepCurrent();
  void ShowSequencePage();
  void RefreshGiftBagCountdownIfNeeded();
  bool ShouldAutoCloseByActivityState() const;

  HolidayPaidPage paid;
  bool needRefreshAdCooldownText = false;
  bool skipAutoScrollToUnpurchased = false;
  /// A buy started on the paid page: once that pack is gone the screen closes.
  bool pendingCloseOnCurrentHolidayPaidGiftBagSoldOut = false;
};
