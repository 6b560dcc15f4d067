/*
 * Looks up coin-store items and converts coins to gems at the rate set by one of those items.
 */
#include "config/tables/shop/StoreData.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "kernel/MyMath.h"

namespace {

/// The coin-store item whose reward and price fix the exchange rate.
constexpr std::string_view kCoinRateItem = "4001_1";

// Reads the part after the first underscore, so "Coin_500" gives 500. A key without an underscore
// makes at(1) throw.
float AmountOfKey(std::string_view key) { return MyMath::FloatParse(Split(key, '_').at(1)); }

}  // namespace

Ptr<const StoreData> StoreDataHandler::FilterStoreDataById(std::string_view id) const {
  return FirstWhere([&](const StoreData& item) { return Contains(item.ID, id); });
}

StoreDataHandler::Rows StoreDataHandler::FilterStoreDataListById(std::string_view id) const { return WhereKeyHas(id); }

StoreDataHandler::Rows StoreDataHandler::GetTypeStoreDataList(std::string_view type) const {
  // An empty type gives no rows, rather than the rows whose Type is empty.
  return type.empty() ? Rows() : WhereEqual(&StoreData::Type, type);
}

// Coins per gem: a reward of 1000 for a price of 10 gives 100. The item has to exist with a price
// above zero.
float StoreDataHandler::CoinToGemScale() const {
  const auto item = Get(kCoinRateItem);
  return AmountOfKey(item->Reward) / AmountOfKey(item->Expend);
}

// Rounds up, so at 100 coins per gem 250 coins cost 3 gems.
int StoreDataHandler::CoinToGem(int coin) const { return CeilToInt(static_cast<float>(coin) / CoinToGemScale()); }
