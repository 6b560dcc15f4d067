/*
 * Books the ordinary packs in two forms. A pack with a cycle has one text record with a running
 * count in the list of that cycle, while an unlimited pack has its id appended once per purchase.
 * Writes go to the hub, and counting adds what older saves recorded. A new period is started by
 * emptying the cycle's whole list, not by comparing purchase times, so the records that remain
 * belong to the current period.
 */
#include "playerdata/offers/TimeBoundPacks.h"

#include "playerdata/offers/LegacyOfferRecords.h"
#include "playerdata/offers/PackBooks.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/save/RecordLists.h"
#include "playerdata/save/SubDocument.h"

namespace UserGiftBagData_Utility {
namespace {

constexpr std::string_view kTutorialGiftId = "2001_1";

/// The pack's records of the current period: the hub's, then the old ones.
std::vector<TimeBoundGiftBag> PeriodRecords(const ShopData& pack) {
  std::vector<TimeBoundGiftBag> records;
  const auto collect = [&](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      if (text.find(pack.ID) == std::string::npos) continue;  // Spares parsing the other packs for every shop row.
      const auto record = ParseSubDocument<TimeBoundGiftBag>(text);
      // The text search above is only a rough filter: "2001_1" also occurs in a record of
      // "2001_10". The exact comparison of the parsed id decides.
      if (record && record->shopID == pack.ID) records.push_back(*record);
    }
  };
  const auto hub = GetHub();
  if (const auto* cycle = FindBy(hub->timeBoundCycles, &TimeBoundCycleEntry::cycle, pack.LimitCycle)) {
    collect(cycle->list);
  }
  collect(legacy::Record(legacy::kTimeBound, pack.LimitCycle)->list);
  return records;
}

void BookInPeriod(std::vector<std::string>& texts, const ShopData& pack, int64_t time) {
  for (std::string& text : texts) {
    const auto record = ParseSubDocument<TimeBoundGiftBag>(text);
    // Unreadable texts and other packs are passed over, so a pack without a readable record gets a
    // new one at the end.
    if (!record || record->shopID != pack.ID) continue;
    // A record at its limit stays unchanged and the caller isn't told. Only this record's count is
    // tested; TryPurchaseGiftBag has already weighed the purchases from older saves.
    if (!IsSoldOut(pack, record->count)) text = json::Stringify(TimeBoundGiftBag{pack.ID, record->count + 1, time});
    return;
  }
  texts.push_back(json::Stringify(TimeBoundGiftBag{pack.ID, 1, time}));
}

}  // namespace

void SetBuyTimeBoundGiftBag(std::string_view shopID, int64_t timeBuying) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return;
  EditHub([&](GiftBagHub& hub) {
    TimeBoundCycleEntry& cycle = FindOrAppend(hub.timeBoundCycles, &TimeBoundCycleEntry::cycle, pack->LimitCycle);
    BookInPeriod(cycle.list, *pack, TimeOrNow(timeBuying));
  });
}

int GetCanPurchaseGiftBagNubmer(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return 0;
  // Stage packs may also have purchases in their own state: 1 there, 1 in the hub's cycle list and
  // 1 in an old record give 3.
  int purchases = pack->Type == "StageGiftPack" ? GetMapPack(shopID) : 0;
  for (const TimeBoundGiftBag& record : PeriodRecords(*pack)) purchases += record.count;
  return purchases;
}

int GetGiftBagNubmer(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return 0;
  return pack->LimitCycle == ShopRefreshLimitCycle::unlimited ? GetSpecialOfferListCount(shopID)
                                                              : GetCanPurchaseGiftBagNubmer(shopID);
}

bool GetCanPurchaseGiftBag(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return false;
  const std::vector<TimeBoundGiftBag> records = PeriodRecords(*pack);
  // Judges the first record alone, which is the hub's if it has one, and doesn't add up the
  // counts.
  return !records.empty() && !IsSoldOut(*pack, records.front().count);
}

void RefreshBuyTimeBoundGiftBag(std::string_view tpye) {
  EditHub([&](GiftBagHub& hub) { FindOrAppend(hub.timeBoundCycles, &TimeBoundCycleEntry::cycle, tpye).list.clear(); });
  // The old list must go too, or PeriodRecords would count last period's purchases again.
  legacy::Record(legacy::kTimeBound, tpye)->list.clear();
}

void SetSpecialOfferList(std::string_view id) {
  // Repeats are intended, as the number of equal ids is the purchase count: three purchases leave
  // three entries.
  EditHub([&](GiftBagHub& hub) { hub.specialOfferList.emplace_back(id); });
}

int GetSpecialOfferListCount(std::string_view id) {
  const auto hub = GetHub();
  return CountOf(hub->specialOfferList, id) + CountOf(GetUserKVData(legacy::kSpecialOffers)->list, id);
}

bool isGetSpecialOffer() {
  std::vector<std::string> taken = GetHub()->specialOfferList;
  // The old list is read only if the hub's is empty.
  if (taken.empty()) taken = GetUserKVData(legacy::kSpecialOffers)->list;
  // Two entries suffice whatever they are; a single one counts unless it is the tutorial's gift.
  return taken.size() > 1 || (taken.size() == 1 && taken.front() != kTutorialGiftId);
}

bool GetIsShowRedPoint() {
  constexpr int kAnyDisplay = -1;
  // A free pack with a BuyLimit of 0 never qualifies, because no count is below 0.
  return std::ranges::any_of(
      ShopDataHandler::Instance().GetTypeShopDataList("GiftPack", kAnyDisplay, true, ""),
      [](Ptr<const ShopData> pack) { return pack->Price == 0 && GetSpecialOfferListCount(pack->ID) < pack->BuyLimit; });
}

}  // namespace UserGiftBagData_Utility
