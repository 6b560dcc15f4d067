#pragma once

#include "config/tables/TableHandler.h"

/// An item of a currency store, paid with another currency, taken for a video or free.
struct StoreData {
  std::string ID;                      ///< A store number and a running number, as "4001_1".
  std::string Type;                    ///< In the special store the reward's item type; in an event store the event.
  int Array = 0;                       ///< Sort order.
  std::string Limit;                   ///< Event stores: "daily", "weekly" or "monthly"; anything else never refreshes.
  std::string Reward;                  ///< A reward key.
  std::string Expend;                  ///< The price, as currency_amount.
  std::vector<std::string> FreeLimit;  ///< Free takes a day: without a card, with VIP, with SVIP.
  int AdLimit = 0, BuyLimit = 0;       ///< Videos and purchases a day.
  int Weight = 0;                      ///< Special store: its weight when a slot is refilled.
  float Reduction = 0;                 ///< Special store: the discount shown.
  int UnlockLv = 0;                    ///< Special store: the player level from which it is offered.

  JSON_FIELDS(ID, Type, Array, Limit, Reward, Expend, FreeLimit, AdLimit, BuyLimit, Weight, Reduction, UnlockLv)
};

class StoreDataHandler : public TableHandler<StoreData> {
 public:
  StoreDataHandler() : TableHandler("StoreData") {}
  static StoreDataHandler& Instance();

  /// The first row, or the rows, whose ID contains `id`.
  Ptr<const StoreData> FilterStoreDataById(std::string_view id) const;
  Rows FilterStoreDataListById(std::string_view id) const;
  Rows GetTypeStoreDataList(std::string_view type) const;
  /// Coins per gem.
  float CoinToGemScale() const;
  /// The gems that pay for that many coins.
  int CoinToGem(int coin) const;
};
