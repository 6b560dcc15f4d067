/*
 * Keeps the pop-up marks in the hub and reads them together with the records of older saves.
 * Counts from both places are added up, flags hold if either place has them, and end times and
 * stage data take the old record only when the hub has none. Setters write to the hub, except
 * SetFire. Clearing the shown packs or the hero views has to empty both places, or the old values
 * would come back on the next read.
 */
#include "playerdata/offers/PackPopUps.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "playerdata/offers/LegacyOfferRecords.h"
#include "playerdata/offers/PackBooks.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/RecordLists.h"
#include "playerdata/save/UserData.h"

namespace UserGiftBagData_Utility {
namespace {

/// The pop-ups counted under a key, in the hub's list and in the record of that key together.
int PopUpsShown(std::vector<KeyIntEntry> GiftBagHub::*counts, std::string_view prefix, std::string_view id) {
  // The hub entry is looked up under the record's full key, prefix included, so a setter that
  // writes to the hub must build the same key. A hub value of 2 and a record value of 1 give 3.
  const auto hub = GetHub();
  const KVRecord record = legacy::Record(prefix, id);
  const KeyIntEntry* entry = FindBy((*hub).*counts, &KeyIntEntry::key, record->key);
  return (entry ? entry->value : 0) + ToInt(record->v);
}

}  // namespace

bool GetGiftBagShow(std::string_view giftBagID) {
  return Contains(GetHub()->dailyShown, giftBagID) || Contains(GetUserKVData(legacy::kDailyShown)->list, giftBagID);
}

void SetGiftBagShow(std::string_view giftBagID) {
  EditHub([&](GiftBagHub& hub) { AddUnique(hub.dailyShown, giftBagID); });
}

void ClearGiftBagShow() {
  EditHub([](GiftBagHub& hub) { hub.dailyShown.clear(); });
  EditUserKVData(legacy::kDailyShown)->list.clear();
}

bool GetFirstTimeGiftBagShow() { return GetGiftBagShow(ShopDataHandler::kFirstRechargeId); }

int GetGiftBagPopUpCount(std::string_view giftBagID) {
  if (giftBagID.empty()) return 0;
  const auto hub = GetHub();
  const auto* popUps = FindBy(hub->giftPopupCounts, &GiftPopupCountEntry::giftBagID, giftBagID);
  // An entry decides alone, even at 0, and a negative count reads as 0. Only without an entry does
  // the shown mark stand in as one pop-up.
  if (popUps) return std::max(0, popUps->count);
  return GetGiftBagShow(giftBagID) ? 1 : 0;
}

void AddGiftBagPopUpCount(std::string_view giftBagID, int add) {
  // Amounts below 1 are ignored, so a count can't be lowered this way.
  if (giftBagID.empty() || add <= 0) return;
  EditHub([&](GiftBagHub& hub) {
    FindOrAppend(hub.giftPopupCounts, &GiftPopupCountEntry::giftBagID, giftBagID).count += add;
  });
}

void ClearGiftBagPopUpCount(std::string_view giftBagID) {
  EditHub([&](GiftBagHub& hub) {
    // The shown mark is left alone, so a pack marked today still reads as 1 until ClearGiftBagShow
    // runs.
    std::erase_if(hub.giftPopupCounts,
                  [&](const auto& entry) { return giftBagID.empty() || entry.giftBagID == giftBagID; });
  });
}

void SetHeroGiftBagShow(std::string_view heroID, int64_t openTime, float openNumber) {
  EditHub([&](GiftBagHub& hub) {
    HeroGiftShowEntry& views = FindOrAppend(hub.heroShown, &HeroGiftShowEntry::heroID, heroID);
    views.showCount += ToInt(openNumber);
    views.showTime += openTime;
  });
}

HeroViews GetHeroGiftBagShow(std::string_view heroID) {
  HeroViews views;
  const auto hub = GetHub();
  if (const auto* entry = FindBy(hub->heroShown, &HeroGiftShowEntry::heroID, heroID)) {
    views = {entry->showCount, entry->showTime};
  }
  const KVRecord old = GetUserKVData(legacy::kHeroShown);
  const int index = FindTargetIndexes(old->list, heroID);
  // The index is tested before the list is touched, since -1 means no record. A record that can't
  // be parsed is ignored.
  if (const auto oldViews = index < 0 ? std::nullopt : legacy::ParseHeroViews(old->list[index])) {
    // Counts are added but the longer time wins: 2 views with time 30 in the hub and 1 view with
    // time 45 in the record give 3 and 45.
    views = {views.count + oldViews->showCount, std::max(views.time, oldViews->showTime)};
  }
  return views;
}

void ClearHeroGiftBagShow(std::string_view heroID) {
  EditHub([&](GiftBagHub& hub) {
    std::erase_if(hub.heroShown, [&](const auto& entry) { return heroID.empty() || entry.heroID == heroID; });
  });
  std::vector<std::string>& old = EditUserKVData(legacy::kHeroShown)->list;
  if (heroID.empty()) old.clear();
  // After a full clear the list is empty, the search returns -1 and nothing more is erased.
  // Otherwise only the first matching record goes.
  if (const int index = FindTargetIndexes(old, heroID); index >= 0) old.erase(old.begin() + index);
}

int FindTargetIndexes(const std::vector<std::string>& list, std::string_view target) {
  // The target must equal a whole part, at whatever position: "12_3_40" is found by "12" but not
  // by "1". A target that itself contains a separator can't match.
  const auto found = std::ranges::find_if(
      list, [&](const std::string& text) { return Contains(SplitAnyNonEmpty(text, "_|- ,;:"), target); });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool GetShowFirstRecharge() {
  return GetHub()->showFirstRecharge != 0 || GetUserKVData(legacy::kShowFirstRecharge)->v != 0;
}

void SetShowFirstRecharge() {
  EditHub([](GiftBagHub& hub) { hub.showFirstRecharge += 1; });
}

int GetFirstRechargeV() {
  const int bought = GetHub()->firstRechargeV;
  return bought + ToInt(GetUserKVData(legacy::kFirstRecharge)->v);
}

void SetFirstRechargeV() {
  // Set rather than added to, so repeated calls leave it at 1.
  EditHub([](GiftBagHub& hub) { hub.firstRechargeV = 1; });
}

int64_t GetFirstRechargeL() {
  const int64_t end = GetHub()->firstRechargeL;
  // An end of 0 in the hub means none was set there, and the old record answers instead.
  return end != 0 ? end : GetUserKVData(legacy::kFirstRecharge)->l;
}

void SetFirstRechargeL() {
  const Ptr<const ShopData> pack = FindPack(ShopDataHandler::kFirstRechargeId);
  if (!pack) return;
  EditHub([&](GiftBagHub& hub) {
    // A pack without duration is marked as never ending on each call. For the others only the
    // first call sets the end, so triggering the pack again doesn't prolong the offer.
    if (pack->Duration == 0) {
      hub.firstRechargeL = kOfferNeverEnds;
    } else if (hub.firstRechargeL == 0) {
      hub.firstRechargeL = OfferEndFromNow(*pack);
    }
  });
}

bool GetShowFirstTimePurchaseGiftPack() {
  if (!GetShowFirstRecharge() || GetFirstRechargeV() != 0) return false;
  // An end that was never set is 0, which lies before the current time, so the pack is not on
  // offer.
  const int64_t end = GetFirstRechargeL();
  return end == kOfferNeverEnds || end >= MyTime::SystemTime();
}

// SetFire counts in the record and not in the hub, and the sum in PopUpsShown picks it up there.
bool GetFire(std::string_view level) { return PopUpsShown(&GiftBagHub::fireUp, legacy::kFireUp, level) == 0; }

// The one count that is still written to its own record.
void SetFire(std::string_view level) { EditUserKVData(std::string(legacy::kFireUp).append(level))->v += 1; }

bool GetUp(std::string_view id) { return PopUpsShown(&GiftBagHub::boxUp, legacy::kBoxUp, id) == 0; }

void SetUp(std::string_view id) {
  // The prefix belongs to the stored key, as GetUp searches by the full key.
  const std::string key = std::string(legacy::kBoxUp).append(id);
  EditHub([&](GiftBagHub& hub) { FindOrAppend(hub.boxUp, &KeyIntEntry::key, key).value += 1; });
}

void SetLevelData(bool isOv) {
  const std::vector<std::string>& stages = UserDoc().levelProgress.unLockLevels;
  if (stages.empty()) return;
  EditHub([&](GiftBagHub& hub) {
    hub.firstContactLevel = stages.back();
    // A win sets the count to 0, which makes the pop-up due; showing it raises the count to 1,
    // which ends that until the next win.
    hub.firstContactLevelV = isOv ? hub.firstContactLevelV + 1 : 0;
  });
}

StagePackPopUp GetLevelData() {
  const auto hub = GetHub();
  // The hub answers as soon as either field has been written. The due flag rests on the count
  // alone, so it can be true beside an empty stage id.
  if (!hub->firstContactLevel.empty() || hub->firstContactLevelV != 0) {
    return {hub->firstContactLevel, hub->firstContactLevelV == 0};
  }
  const KVRecord old = GetUserKVData(legacy::kFirstContactLevel);
  return {old->s, old->v == 0};
}

}  // namespace UserGiftBagData_Utility
