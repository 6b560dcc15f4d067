// The key/value records that held the offers' state before the hub. They are emptied when the hub is built, but
// queries still add in whatever they hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playerdata/offers/GiftBagHub.h"
#include "playerdata/save/UserKVData.h"

namespace UserGiftBagData_Utility {

inline constexpr std::string_view UnpurchasedTimeLimitedGiftBagsKey = "UnpurchasedTimeLimitedGiftBags";

namespace legacy {

inline constexpr std::string_view kDailyShown = "DailyGiftBagShow";
inline constexpr std::string_view kHeroShown = "HeroGiftBagShow";
inline constexpr std::string_view kMapPackList = "MapPackList";
inline constexpr std::string_view kSpecialOffers = "SpecialOfferPackage";
inline constexpr std::string_view kShowFirstRecharge = "ShowFirstRecharge";
inline constexpr std::string_view kFirstRecharge = "FirstRecharge";
inline constexpr std::string_view kFirstContactLevel = "FirstContactLevel";

// Key prefixes.
inline constexpr std::string_view kMapPack = "MapPack";
inline constexpr std::string_view kFireUp = "FireUp_";
inline constexpr std::string_view kBoxUp = "BoxUp";
inline constexpr std::string_view kPurchaseLog = "GiftBagData_";
inline constexpr std::string_view kTimeBound = "TimeBoundGiftBag_";

/// The record of the prefix and `id`.
KVRecord Record(std::string_view prefix, std::string_view id);
/// Reads "heroId_views|seconds".
std::optional<HeroGiftShowEntry> ParseHeroViews(std::string_view text);

}  // namespace legacy

/// Moves the content of the old records into a new hub.
void MigrateLegacyDataIntoHub(GiftBagHub& hub);

}  // namespace UserGiftBagData_Utility
