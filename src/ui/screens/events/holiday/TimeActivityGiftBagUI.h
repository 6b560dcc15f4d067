// A holiday's gift packs. The paid packs appear one after another as each is bought, and show one at a time with a
// selector; the daily and unlimited packs are a list, those still to be had first. The first generation shows either
// page on one screen; the second has a screen for each, drawn by the same two pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/ui/GameScreen.h"
#include "ui/screens/events/holiday/HolidayScreen.h"

struct ShopData;
namespace NewYearUI {
class UI_TimeActivityGiftBagUI;
class UI_TimeActivityPacksInfoUI;
class UI_Obj_GiftBagList;
class UI_TimeMoreActivityPacksUI;
class UI_TimeGiftBagItem;
}  // namespace NewYearUI
namespace ui {
class List;
}

namespace HolidayPacks {

/// Pages of a price that is paid with a video, or with a coupon that spares one.
inline constexpr int kCouponPage = 2, kVideoPage = 4;

/// Seconds between two videos for a free pack; none when no rule sets them.
int64_t AdCooldownSeconds();
/// When a free pack can be had again for a video: its last grant under its own shop type, and the cooldown.
int64_t AdCooldownEnd(const ShopData& pack);
bool IsSoldOut(const ShopData& pack);
/// The ids of a holiday's daily and unlimited packs: those that can still be had first, each part by `Array`.
std::vector<std::string> BuildTimeGiftList(std::string_view shopType);

}  // namespace HolidayPacks

/// The list of daily and unlimited packs.
class HolidayPackList {
 public:
  HolidayPackList(std::string_view tutorialPack, std::function<void()> afterTutorialClaim)
      : tutorialPack(tutorialPack), afterTutorialClaim(std::move(afterTutorialClaim)) {}

  void Build(NewYearUI::UI_TimeMoreActivityPacksUI& page, std::string_view shopType);
  /// Once a second: a new order rebuilds the list, else only the counters and cooldowns of its cells change.
  void RefreshOrUpdate(NewYearUI::UI_TimeMoreActivityPacksUI& page, std::string_view shopType);
  /// The tutorial's free claim, of its own pack only. It is not booked as a purchase.
  void InGuideFreeGet(const ShopData& shopData);

  /// Set by the tutorial: the next press on a free pack is its claim.
  bool inGuideOne = false;

 private:
  void DrawCell(NewYearUI::UI_TimeGiftBagItem& cell, const ShopData& pack, bool mayReport);
  void DrawFreePrice(NewYearUI::UI_TimeGiftBagItem& cell, const ShopData& pack, bool mayReport);
  void Press(const std::string& shopID);

  std::string tutorialPack;
  std::function<void()> afterTutorialClaim;
  std::vector<std::string> allShopDataList;
  /// The first video offer of the run has been reported.
  bool isOneTrack = false;
};

/// The paid packs, one in detail, with a selector and page dots. The second generation puts an entry before them that
/// leads back to its sequence of packs.
class HolidayPaidPage {
 public:
  struct Hooks {
    std::function<void()> close;
    /// Before and after the buy is queued.
    std::function<void()> beforeBuy, afterBuy;
    /// A pack was chosen in the selector, or the entry of the sequence.
    std::function<void()> showPaid, showSequence;
  };

  explicit HolidayPaidPage(Hooks hooks) : hooks(std::move(hooks)) {}

  /// The first pack never bought and those before it; a pack appears once all before it have been bought.
  static int VisibleCount(const std::vector<Ptr<const ShopData>>& packs);
  static int FirstUnbought(const std::vector<Ptr<const ShopData>>& packs);

  /// Draws `current` among the first `visibleCount` of the holiday's paid packs; false if there is nothing to draw.
  bool Draw(NewYearUI::UI_TimeActivityPacksInfoUI& info, NewYearUI::UI_Obj_GiftBagList* selector,
            std::string_view activityType, int visibleCount);
  /// Shows the first pack never bought.
  bool DrawFirstUnbought(NewYearUI::UI_TimeActivityPacksInfoUI& info, NewYearUI::UI_Obj_GiftBagList* selector,
                         std::string_view activityType);
  void CenterSelectListItem(ui::List& selectList, int virtualIndex) const;

  /// The pack in detail; -1 is the entry of the sequence.
  int currentHolidayPaidGiftBagIndex = -1;
  /// The last pack given by an opener or shown in detail.
  std::string bagID;
  bool withSequenceEntry = false;

 private:
  void DrawDetail(NewYearUI::UI_TimeActivityPacksInfoUI& info, const ShopData& pack);
  void DrawSelector(NewYearUI::UI_Obj_GiftBagList& selector, const std::vector<Ptr<const ShopData>>& packs,
                    int visibleCount, std::function<void(int)> select);

  Hooks hooks;
  float holidaySelectBaseItemWidth = -1;
};

class TimeActivityGiftBagUI : public HolidayScreen<NewYearUI::UI_TimeActivityGiftBagUI, HolidayOne>,
                              public TimeActivityGiftBagScreen {
 public:
  static constexpr std::string_view UIName = "TimeActivityGiftBagUI";

  TimeActivityGiftBagUI();
  using HolidayScreen::Init;
  /// With a pack id the paid packs, else the list.
  void Init(std::string_view activityType, std::string_view giftBagID) override;
  void InitNewYearGiftBagUI();
  /// After a pack of this holiday was granted, shown or not.
  void SetBuyAct(std::string_view bagID);
  void InGuideFreeGet(const ShopData& shopData) { list.InGuideFreeGet(shopData); }
  void SetInGuideOne(bool value) { list.inGuideOne = value; }
  std::string GiftPackShopType() const;

 private:
  void OnLoad() override;
  void Fill() override;
  void EverySecond() override;
  void UpdateTimeActivityGiftBagText();
  std::string ActivityTypeOrFirst() const;

  bool isShowBagNumber = false;
  HolidayPackList list;
  HolidayPaidPage paid;
};
