#pragma once

#include "config/tables/TableHandler.h"

/// A pack or offer, bought with money, taken for a video or free.
struct ShopData {
  std::string ID;                        ///< A group number and a running number, as "1001_1".
  std::string Type;                      ///< "GiftPack", "DailyGiftPack", "StageGiftPack" and so on.
  std::string Info;                      ///< Goes into analytics events.
  int Array = 0;                         ///< Sort order.
  int IsShow = 0;                        ///< 0 hides it from the shop's lists.
  std::string LimitCycle;                ///< A ShopRefreshLimitCycle.
  int Duration = 0;                      ///< Minutes that a timed offer stays open; 0 is for ever.
  float Discount_1st = 0, Discount = 0;  ///< Gem packs: the bonus divisor of the first and of later purchases.
  int Discount_UI = 0;                   ///< The figure on the badge.
  std::vector<std::string> Reward;       ///< Reward keys.
  float OriginalPrice = 0;               ///< Shown struck through.
  float Price = 0;                       ///< 0 is free, or for a video if AdLimit is set.
  int BuyLimit = 0;                      ///< Purchases per cycle; 0 is unlimited.
  int IsBanner = 0;                      ///< 1 puts it in the shop's banner.
  int Display = 0;                       ///< 1 marks a pop-up pack.
  int AutoDisplay = 0;                   ///< The group of packs that open by themselves; a stage id for stage packs.
  std::string IDMapping;                 ///< If set, analytics report the pack's own id rather than its product key.
  int AdLimit = 0;

  JSON_FIELDS(ID, Type, Info, Array, IsShow, LimitCycle, Duration, Discount_1st, Discount, Discount_UI, Reward,
              OriginalPrice, Price, BuyLimit, IsBanner, Display, AutoDisplay, IDMapping, AdLimit)
};

class ShopDataHandler : public TableHandler<ShopData> {
 public:
  ShopDataHandler() : TableHandler("ShopData") {}
  static ShopDataHandler& Instance();

  static constexpr char kFirstRechargeId[] = "1001_1";

  /// The rows, or the first row, whose ID contains `id`.
  Rows FilterShopDataListById(std::string_view id) const;
  Ptr<const ShopData> FilterShopDataById(std::string_view id) const;
  Ptr<const ShopData> GetShopDataID(std::string_view id) const { return Find(id); }
  Ptr<const ShopData> GetFirstTimeRecharge() const { return Find(kFirstRechargeId); }
  /// `isFirst` leaves out the first-purchase pack.
  Rows GetPopUpShopDataList(bool isFirst) const;
  /// `isPopUp` 0 or 1 keeps rows with that Display; a non-empty `refresh` keeps rows with that LimitCycle.
  Rows GetTypeShopDataList(std::string_view type, int isPopUp = -1, bool isFirst = false,
                           std::string_view refresh = {}) const;

  /// The paid gift packs of an AutoDisplay group that the player can still buy.
  Rows GetPurchasable(int autoDisplay) const;
  Rows GetShopBannerList() const;
  /// A card's offer, which is cheaper while the other card is active.
  Ptr<const ShopData> GetVipShopData() const;
  Ptr<const ShopData> GetSVipShopData() const;

  /// The price as shown, such as "$4.99"; empty for a pack that is not sold for money.
  std::string GetShopItemPrice(std::string_view id) const;
  float GetShopItemPriceValue(std::string_view id) const;
  /// The struck-through former price.
  std::string GetOldPrice(std::string_view id) const;
};
