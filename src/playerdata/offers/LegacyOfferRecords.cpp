/*
 * Carries the offers' state from separate key/value records into a new hub. Each step reads its
 * own records, copies what it can use into the hub's fields and empties the source. The hub exists
 * only in memory until the caller saves it, so that save has to follow the migration directly.
 */
#include "playerdata/offers/LegacyOfferRecords.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "kernel/MyMath.h"
#include "playerdata/save/RecordLists.h"
#include "playerdata/save/SubDocument.h"

namespace UserGiftBagData_Utility {

KVRecord legacy::Record(std::string_view prefix, std::string_view id) {
  return GetUserKVData(std::string(prefix).append(id));
}

// "12_3|1700" gives hero "12", 3 views and time 1700. Text with fewer than three parts, or with
// unreadable seconds, yields nothing, and the migration drops that line.
std::optional<HeroGiftShowEntry> legacy::ParseHeroViews(std::string_view text) {
  const std::vector<std::string> parts = SplitAnyNonEmpty(text, "_|");
  if (parts.size() < 3) return std::nullopt;
  const std::optional<int64_t> seconds = TryParseInt64(parts[2]);
  if (!seconds) return std::nullopt;
  return HeroGiftShowEntry{parts[0], ToInt(MyMath::FloatParse(parts[1])), *seconds};
}

namespace {

/// What the record held; it is left empty.
UserKVData TakeRecord(std::string_view key) {
  // The values must be copied out before the record is cleared.
  UserKVData values = *GetUserKVData(key);
  ClearUserKVData(key);
  return values;
}

void MigrateShownPacks(GiftBagHub& hub) {
  hub.dailyShown = TakeRecord(legacy::kDailyShown).list;
  for (const std::string& text : TakeRecord(legacy::kHeroShown).list) {
    if (const auto views = legacy::ParseHeroViews(text)) hub.heroShown.push_back(*views);
  }
}

void MigrateStagePacks(GiftBagHub& hub) {
  hub.mapPackList = TakeRecord(legacy::kMapPackList).list;
  for (const KVRecord& record : UserKVDataStartingWith(legacy::kMapPack)) {
    const std::string shopID = record->key.substr(legacy::kMapPack.size());
    // The prefix "MapPack" also matches the key "MapPackList", which is a list of its own and not
    // the state of a pack called "List".
    if (shopID.empty() || record->key == legacy::kMapPackList) continue;
    const UserKVData old = TakeRecord(record->key);
    FindOrAppend(hub.mapPackStates, &MapPackStateEntry::shopID, shopID) = {shopID, ToInt(old.v), old.l};
  }
}

void MigrateFirstPurchase(GiftBagHub& hub) {
  hub.showFirstRecharge = ToInt(TakeRecord(legacy::kShowFirstRecharge).v);
  const UserKVData offer = TakeRecord(legacy::kFirstRecharge);
  hub.firstRechargeL = offer.l;
  hub.firstRechargeV = ToInt(offer.v);
  const UserKVData contact = TakeRecord(legacy::kFirstContactLevel);
  hub.firstContactLevel = contact.s;
  hub.firstContactLevelV = ToInt(contact.v);
}

void MigratePopUpCounts(std::string_view prefix, std::vector<KeyIntEntry>& counts) {
  for (const KVRecord& record : UserKVDataStartingWith(prefix)) {
    // The whole old key stays as the entry's key, prefix included, so "FireUp_5" is still found
    // under "FireUp_5".
    FindOrAppend(counts, &KeyIntEntry::key, record->key).value = ToInt(TakeRecord(record->key).v);
  }
}

void MigratePurchases(GiftBagHub& hub) {
  for (const KVRecord& record : UserKVDataStartingWith(legacy::kPurchaseLog)) {
    const std::optional<GiftBagData> logged = ParseSubDocument<GiftBagData>(record->s);
    // A log line that cannot be parsed or names no pack is skipped before the clearing below, so
    // its record stays as it was.
    if (!logged || logged->shopID.empty()) continue;
    hub.giftBagDatas.push_back(*logged);
    ClearUserKVData(std::string(legacy::kPurchaseLog) + logged->shopID);
  }
  for (const KVRecord& record : UserKVDataStartingWith(legacy::kTimeBound)) {
    const std::string cycle = record->key.substr(legacy::kTimeBound.size());
    if (cycle.empty()) continue;
    // The list moves over unparsed, since the hub also keeps each bag as JSON text.
    FindOrAppend(hub.timeBoundCycles, &TimeBoundCycleEntry::cycle, cycle).list = TakeRecord(record->key).list;
  }
}

void MigrateTimedOffers(GiftBagHub& hub) {
  const KVRecord record = GetUserKVData(UnpurchasedTimeLimitedGiftBagsKey);
  for (const auto& offer : ParseSubDocuments<UnpurchasedTimeLimitedGiftEntry>(record->list)) {
    if (!offer.shopID.empty()) hub.unpurchasedTimeLimitedGifts.push_back(offer);
  }
  // Cleared only if at least one offer was carried over; a list that yielded nothing stays in its
  // record.
  if (!hub.unpurchasedTimeLimitedGifts.empty()) ClearUserKVData(record->key);
}

}  // namespace

// Expects a fresh hub: some steps append and others overwrite, so a filled one would get
// duplicates and lose values. No step reads a record that another empties, so their order is free.
void MigrateLegacyDataIntoHub(GiftBagHub& hub) {
  MigrateShownPacks(hub);
  MigrateStagePacks(hub);
  hub.specialOfferList = TakeRecord(legacy::kSpecialOffers).list;
  MigrateFirstPurchase(hub);
  MigratePopUpCounts(legacy::kFireUp, hub.fireUp);
  MigratePopUpCounts(legacy::kBoxUp, hub.boxUp);
  MigratePurchases(hub);
  MigrateTimedOffers(hub);
}

}  // namespace UserGiftBagData_Utility
