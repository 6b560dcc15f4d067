/*
 * Brings two families of offers into one entry shape: those made by
 * AddUnpurchasedTimeLimitedGiftBag, and stage packs, whose ids, states and old records are stored
 * apart. AllOffers merges them and IsRunning drops what has run out or sold out. The listing also
 * stores whether anything was left, and GetGiftBagShowCoverUI merely returns that stored answer,
 * so it is as fresh as the last listing.
 */
#include "playerdata/offers/TimedOffers.h"

#include "engine/core/Math.h"
#include "engine/core/Resettable.h"
#include "engine/core/Text.h"
#include "playerdata/offers/LegacyOfferRecords.h"
#include "playerdata/offers/PackBooks.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/RecordLists.h"

namespace UserGiftBagData_Utility {
namespace {

using Offer = UnpurchasedTimeLimitedGiftEntry;

// Written only by GetAllUnpurchasedTimeLimitedGiftBagIDs, so an offer that ends or sells out
// meanwhile shows here after the next listing.
Resettable<bool> isShowGiftBag;

// The "false" is read by ParseSpecialDataToBool and marks the offer as a stage pack, which has no
// hero.
Offer StagePackOffer(const std::string& shopID, int64_t endTime) { return {shopID, "", endTime, "false"}; }

/// Every offer ever made, one per pack: the hub's own, then the stage packs of older saves.
std::vector<Offer> AllOffers() {
  std::vector<Offer> offers;
  const auto add = [&](const Offer& offer) {
    // The first entry for an id wins, so the order of the three loops below sets the priority: a
    // pack with both an offer of its own and a stage state keeps the end time of the offer.
    if (!offer.shopID.empty() && !FindBy(offers, &Offer::shopID, offer.shopID)) offers.push_back(offer);
  };
  const auto hub = GetHub();
  for (const Offer& offer : hub->unpurchasedTimeLimitedGifts) add(offer);
  for (const MapPackStateEntry& state : hub->mapPackStates) add(StagePackOffer(state.shopID, state.endTime));
  for (const std::string& shopID : GetMapShopList()) add(StagePackOffer(shopID, GetMapRechargeL(shopID)));
  return offers;
}

bool IsRunning(const Offer& offer) {
  // Any negative end, such as kOfferNeverEnds, doesn't run out. An end equal to the current time
  // is already over, and so is 0.
  if (offer.endTime >= 0 && offer.endTime <= MyTime::SystemTime()) return false;
  const Ptr<const ShopData> pack = FindPack(offer.shopID);
  return pack && !IsSoldOut(*pack, GetPurchasedCount(offer.shopID));
}

std::optional<MapPackStateEntry> StagePackState(std::string_view shopID) {
  const auto hub = GetHub();
  const MapPackStateEntry* state = FindBy(hub->mapPackStates, &MapPackStateEntry::shopID, shopID);
  // Copied out, because the pointer leads into the hub and the handle to it ends with this
  // function.
  return state ? std::optional(*state) : std::nullopt;
}

}  // namespace

void AddUnpurchasedTimeLimitedGiftBag(std::string_view shopID, std::string_view heroID, int64_t endTime,
                                      std::string_view specialData) {
  if (shopID.empty()) return;
  if (endTime == 0) {
    // An unknown pack keeps the end time 0, which IsRunning takes as run out.
    if (const auto pack = FindPack(shopID)) endTime = pack->Duration == 0 ? kOfferNeverEnds : OfferEndFromNow(*pack);
  }
  EditHub([&](GiftBagHub& hub) {
    // Renewing overwrites all three values but leaves the entry at its place, so the listing order
    // doesn't change.
    Offer& offer = FindOrAppend(hub.unpurchasedTimeLimitedGifts, &Offer::shopID, shopID);
    offer.heroID = heroID;
    offer.endTime = endTime;
    offer.specialData = specialData;
  });
}

std::vector<std::string> GetAllUnpurchasedTimeLimitedGiftBagIDs() {
  std::vector<std::string> running;
  for (const Offer& offer : AllOffers()) {
    if (IsRunning(offer)) running.push_back(offer.shopID);
  }
  *isShowGiftBag = !running.empty();
  return running;
}

bool GetGiftBagShowCoverUI() { return *isShowGiftBag; }

std::optional<Offer> TryGetUnpurchasedTimeLimitedGiftEntry(std::string_view shopID) {
  if (shopID.empty()) return std::nullopt;
  const auto hub = GetHub();
  if (const Offer* offer = FindBy(hub->unpurchasedTimeLimitedGifts, &Offer::shopID, shopID)) return *offer;
  // Stage packs are found here by their hub state only; one known just from an old record yields
  // nothing, although AllOffers lists it.
  if (const auto state = StagePackState(shopID)) return StagePackOffer(state->shopID, state->endTime);
  return std::nullopt;
}

std::optional<TimeLimitedGiftInfo> TryGetUnpurchasedTimeLimitedGiftInfo(std::string_view shopID) {
  const std::optional<Offer> offer = TryGetUnpurchasedTimeLimitedGiftEntry(shopID);
  if (!offer) return std::nullopt;
  return TimeLimitedGiftInfo{ParseSpecialDataToBool(offer->specialData), offer->heroID, offer->endTime};
}

int64_t GetUnpurchasedTimeLimitedGiftEndTime(std::string_view shopID) {
  // Without an offer the result is the end time of a blank entry.
  return TryGetUnpurchasedTimeLimitedGiftEntry(shopID).value_or(Offer{}).endTime;
}

bool ParseSpecialDataToBool(std::string_view specialData) {
  // Case and surrounding blanks don't matter, so " TRUE " counts as true. Any other word, or an
  // empty text, is false.
  const std::string word = ToLower(Trim(specialData));
  return word == "1" || word == "true" || word == "yes" || word == "on";
}

int GetMapPack(std::string_view shopID) {
  const auto state = StagePackState(shopID);
  // Purchases from both places add up: 1 in the state and 1 in the old record give 2.
  return (state ? state->buyCount : 0) + ToInt(legacy::Record(legacy::kMapPack, shopID)->v);
}

int64_t GetMapRechargeL(std::string_view shopID) {
  const auto state = StagePackState(shopID);
  // A state in the hub decides even if its end is 0; the old record is asked only when there is no
  // state.
  return state ? state->endTime : legacy::Record(legacy::kMapPack, shopID)->l;
}

std::vector<std::string> GetMapShopList() {
  std::vector<std::string> ids = GetHub()->mapPackList;
  for (const std::string& id : GetUserKVData(legacy::kMapPackList)->list) AddUnique(ids, id);
  return ids;
}

bool isGetMapShop(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  // Unlike in IsRunning, an end equal to the current time still counts as on offer, and only the
  // stage pack's own purchases are weighed.
  return pack && !IsSoldOut(*pack, GetMapPack(shopID)) && GetMapRechargeL(shopID) >= MyTime::SystemTime();
}

std::vector<std::string> GetMapInitialGiftPackageList() {
  std::vector<std::string> onOffer;
  for (const std::string& id : GetMapShopList()) {
    if (isGetMapShop(id)) AddUnique(onOffer, id);
  }
  return onOffer;
}

void AddMapShop(std::string_view shopID) {
  // Listing a pack sets no end time; SetMapPackL does that.
  EditHub([&](GiftBagHub& hub) { AddUnique(hub.mapPackList, shopID); });
}

void SetMapPack(std::string_view shopID) {
  // Set to 1 rather than raised, so a repeated call doesn't count twice.
  EditHub([&](GiftBagHub& hub) { FindOrAppend(hub.mapPackStates, &MapPackStateEntry::shopID, shopID).buyCount = 1; });
}

void SetMapPackL(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return;
  EditHub([&](GiftBagHub& hub) {
    MapPackStateEntry& state = FindOrAppend(hub.mapPackStates, &MapPackStateEntry::shopID, shopID);
    // Only the first call sets the end, so winning the stage again doesn't prolong the offer.
    if (state.endTime == 0) state.endTime = OfferEndFromNow(*pack);
  });
}

}  // namespace UserGiftBagData_Utility
