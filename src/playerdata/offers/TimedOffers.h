// Packs offered for a limited time after something the player did: looking at a hero, winning a stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UserGiftBagData_Utility {

/// The end time of an offer that does not run out.
inline constexpr int64_t kOfferNeverEnds = -1;

struct UnpurchasedTimeLimitedGiftEntry;

struct TimeLimitedGiftInfo {
  /// Set for a hero pack, clear for a stage pack.
  bool specialBool = false;
  std::string heroID;
  int64_t endTime = 0;
};

/// Makes or renews an offer. An `endTime` of 0 takes the pack's duration.
void AddUnpurchasedTimeLimitedGiftBag(std::string_view shopID, std::string_view heroID, int64_t endTime,
                                      std::string_view specialData);
/// The offers that have neither run out nor been bought out, oldest first.
std::vector<std::string> GetAllUnpurchasedTimeLimitedGiftBagIDs();
/// Whether the last such listing found any (`isShowGiftBag`).
bool GetGiftBagShowCoverUI();

/// These three find an offer whether or not it still runs. The entry type is in GiftBagHub.h.
std::optional<UnpurchasedTimeLimitedGiftEntry> TryGetUnpurchasedTimeLimitedGiftEntry(std::string_view shopID);
std::optional<TimeLimitedGiftInfo> TryGetUnpurchasedTimeLimitedGiftInfo(std::string_view shopID);
int64_t GetUnpurchasedTimeLimitedGiftEndTime(std::string_view shopID);
bool ParseSpecialDataToBool(std::string_view specialData);

/// Stage packs as older saves kept them: their purchases, their end, and the ones on offer.
int GetMapPack(std::string_view shopID);
int64_t GetMapRechargeL(std::string_view shopID);
std::vector<std::string> GetMapShopList();
bool isGetMapShop(std::string_view shopID);
std::vector<std::string> GetMapInitialGiftPackageList();
void AddMapShop(std::string_view shopID);
void SetMapPack(std::string_view shopID);
void SetMapPackL(std::string_view shopID);

}  // namespace UserGiftBagData_Utility
