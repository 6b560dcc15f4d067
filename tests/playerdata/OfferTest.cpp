/*
 * Buys packs, lets offers run out and counts pop-ups, then checks what the gift bag hub has on
 * record. A test usually lays out the shop table first, because limits, order and durations come
 * from its rows; purchases then add to the hub's counts, and the refresh and clear calls take them
 * away. The tests live in the utility's own namespace and call its functions without a prefix.
 */
#include "config/tables/shop/ShopData.h"
#include "playerdata/offers/GiftBagHub.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "tests/support/PlayerTest.h"

namespace UserGiftBagData_Utility {
namespace {

class OfferTest : public PlayerTest {
 protected:
  using Ids = std::vector<std::string>;

  /// Tries the packs in turn: '+' for each purchase booked, '-' for each refused.
  static std::string Buy(const Ids& packs) {
    std::string outcome;
    // A refusal does not end the run, so the later packs also show that a refused purchase left
    // nothing behind.
    for (const std::string& pack : packs) outcome += TryPurchaseGiftBag(pack) ? '+' : '-';
    return outcome;
  }
};

TEST_F(OfferTest, EveryKindOfPackKeepsItsLimit) {
  // "weekly" and "Weekly" must mean the same cycle, and a row without a BuyLimit, such as
  // "endless", has no limit.
  SetRows<ShopDataHandler>(R"([{"ID": "ordinary", "LimitCycle": "weekly", "BuyLimit": 2},
    {"ID": "holiday", "Type": "Holiday1GiftPack", "LimitCycle": "Weekly", "BuyLimit": 2},
    {"ID": "dig", "Type": "ExplorationGift", "LimitCycle": "weekly", "BuyLimit": 2},
    {"ID": "lasting", "LimitCycle": "unlimited", "BuyLimit": 2}, {"ID": "endless", "LimitCycle": "daily"}])");
  for (const std::string pack : {"ordinary", "holiday", "dig", "lasting"}) {
    EXPECT_EQ(Buy({pack, pack, pack}), "++-") << pack;
    RefreshPurchasableCountByRefreshType(RefreshType::daily);
    EXPECT_EQ(GetPurchasedCount(pack), 2) << pack;
    RefreshPurchasableCountByRefreshType(RefreshType::weekly);
    EXPECT_EQ(GetRemainingPurchaseCount(pack), pack == "lasting" ? 0 : 2) << pack;
  }
  EXPECT_EQ(Buy({"endless", "endless", "unknown", ""}), "++--");
  EXPECT_EQ(GetRemainingPurchaseCount("endless"), INT32_MAX);
  // The weekly refresh sets counts back but keeps the records, so "ordinary" and "dig" still count
  // here.
  EXPECT_EQ(GetHub()->giftBagDatas.size(), 4u);  // All but the holiday pack.
}

TEST_F(OfferTest, AHolidaySeriesSellsInOrderAndEndsWithItsEvent) {
  SetRows<ShopDataHandler>(
      R"([{"ID": "tenth", "Type": "Holiday2GiftPack_10"}, {"ID": "second", "Type": "Holiday2GiftPack_2"},
    {"ID": "base", "Type": "Holiday2GiftPack"}, {"ID": "other", "Type": "Holiday1GiftPack"}])");
  // The order is base, 2, 10, by number and not as text, and the missing numbers between do not
  // block it. "second" is refused before "base", and "tenth" before "second"; then both sell.
  // "other" belongs to another holiday and waits for none of them.
  EXPECT_EQ(Buy({"second", "base", "tenth", "second", "tenth", "other"}), "-+-+++");
  AddOrUpdateTimeActivityGift("Holiday2OpenRule", "base", 0);
  EXPECT_EQ(GetTimeActivityGiftPurchaseCount("Holiday2OpenRule", "base"), 2);
  ClearActivityGiftPurchases("Holiday2OpenRule");
  ASSERT_EQ(GetHub()->activityGiftEntries.size(), 1u);
  EXPECT_EQ(GetPurchasedCount("other"), 1);
  for (const char* type : {"Holiday2GiftPack_0", "Holiday2GiftPack_", "Holiday2GiftPack_x", "GiftPack_3"}) {
    EXPECT_FALSE(TryParseHolidaySequentialType(type)) << type;
  }
}

TEST_F(OfferTest, TheTiersPacksSellOnceEachInOrder) {
  SetRows<ShopDataHandler>(R"([{"ID": "b", "Type": "LimitTimeGiftPack_1_1", "Array": 2, "BuyLimit": 9},
    {"ID": "a", "Type": "LimitTimeGiftPack_1_2", "Array": 1}, {"ID": "dearer", "Type": "LimitTimeGiftPack_2_1"},
    {"ID": "odd", "Type": "LimitTimeGiftPack_1"}])");
  EXPECT_EQ(GetLimitTimeGiftPackIDList(), (Ids{"a", "b"}));
  // "dearer" is of another tier. Array sets the order, not the number in the type, so "b" has to
  // wait for "a"; each then sells once, even "b" with its BuyLimit of 9.
  EXPECT_EQ(Buy({"dearer", "b", "a", "a", "b", "b"}), "--+-+-");
  EXPECT_EQ(GetRemainingPurchaseCount("b"), 0);
  ClearLimitTimeGiftPackData();
  EXPECT_EQ(Buy({"b", "a"}), "-+");
}

TEST_F(OfferTest, AnOfferRunsUntilItsEndOrItsLastPurchase) {
  SetRows<ShopDataHandler>(R"([{"ID": "timed", "Duration": 30}, {"ID": "open", "LimitCycle": "once", "BuyLimit": 1}])");
  for (const char* pack : {"timed", "open", "unknown"}) AddUnpurchasedTimeLimitedGiftBag(pack, "hero", 0, "true");
  // Duration is in minutes: 30 * 60 = 1800 seconds, so at 1799 the offer still runs and one second
  // later it is gone. "open" has no duration and stays until it is bought out.
  SetNow(Now() + 1799);
  EXPECT_EQ(GetAllUnpurchasedTimeLimitedGiftBagIDs(), (Ids{"timed", "open"}));
  EXPECT_TRUE(TryGetUnpurchasedTimeLimitedGiftInfo("timed")->specialBool);
  SetNow(Now() + 1);
  EXPECT_EQ(GetAllUnpurchasedTimeLimitedGiftBagIDs(), Ids{"open"});
  EXPECT_TRUE(GetGiftBagShowCoverUI());
  Buy({"open"});
  EXPECT_EQ(GetAllUnpurchasedTimeLimitedGiftBagIDs(), Ids{});
  EXPECT_FALSE(GetGiftBagShowCoverUI());
}

TEST_F(OfferTest, TheFirstPurchasePackShowsFromItsTriggerUntilBoughtOrOver) {
  SetRows<ShopDataHandler>(R"([{"ID": "1001_1", "Duration": 120, "BuyLimit": 1}])");
  ClearUserKVData(GiftBagHubKey);
  const int64_t start = Now();
  LoadAt(start);
  EXPECT_FALSE(GetShowFirstTimePurchaseGiftPack());
  SetShowFirstRecharge();
  LoadAt(start + 7201);
  EXPECT_FALSE(GetShowFirstTimePurchaseGiftPack());
  // 120 minutes are 7200 seconds, and here the end second itself still counts. Setting the clock
  // back shows the pack again, so being over at 7201 did not remove it.
  SetNow(start + 7200);
  EXPECT_TRUE(GetShowFirstTimePurchaseGiftPack());
  SetFirstRechargeV();
  EXPECT_FALSE(GetShowFirstTimePurchaseGiftPack());
  EXPECT_EQ(GetRemainingPurchaseCount("1001_1"), 0);
}

TEST_F(OfferTest, PopUpsAndHeroViewsAreCountedUntilCleared) {
  SetGiftBagShow("pack");
  EXPECT_EQ(GetGiftBagPopUpCount("pack"), 1);
  // The number given replaces the count: 1 becomes 2, not 3.
  AddGiftBagPopUpCount("pack", 2);
  EXPECT_EQ(GetGiftBagPopUpCount("pack"), 2);
  SetHeroGiftBagShow("hero", 40, 1);
  SetHeroGiftBagShow("hero", 25, 1);
  EXPECT_EQ(GetHeroGiftBagShow("hero").time, 65);

  ClearHeroGiftBagShow("");
  ClearGiftBagShow();
  ClearGiftBagPopUpCount("");
  EXPECT_EQ(GetGiftBagPopUpCount("pack") + GetHeroGiftBagShow("hero").count, 0);

  SetLevelData(false);
  EXPECT_TRUE(GetLevelData().isDue && GetUp("pack") && GetFire("3"));
  SetLevelData(true);
  // The prefix is needed: inside a test body, plain SetUp would find the fixture's own method,
  // which takes no argument.
  UserGiftBagData_Utility::SetUp("pack");
  SetFire("3");
  EXPECT_FALSE(GetLevelData().isDue || GetUp("pack") || GetFire("3"));
}

TEST_F(OfferTest, TheRecordsOfOlderSavesMoveIntoTheHubOnce) {
  SetRows<ShopDataHandler>(R"([{"ID": "stage", "Type": "StageGiftPack", "LimitCycle": "daily"}, {"ID": "hero"}])");
  const int64_t end = Now() + 50;
  // A hub text that does not parse must not keep the older records from being moved in.
  SetUserKVData({.key = "GiftBagHub", .s = "{not json"});
  SetUserKVData({.key = "MapPackstage", .v = 2, .l = end});
  SetUserKVData({.key = "HeroGiftBagShow", .list = {"H1_3|600", "bad", "H2_1_x"}});
  SetUserKVData({.key = "TimeBoundGiftBag_daily", .list = {R"({"shopID":"stage","count":1})", "junk"}});
  SetUserKVData({.key = "UnpurchasedTimeLimitedGiftBags", .list = {R"({"shopID":"hero","endTime":-1})", "{}"}});
  SetUserKVData({.key = "GiftBagData_x", .s = "junk"});
  SetUserKVData({.key = "SpecialOfferPackage", .list = {"2001_1"}});
  SetUserKVData({.key = "FirstRecharge", .v = 1});
  SetUserKVData({.key = "FireUp_4", .v = 1});

  // The 2 from MapPackstage and the 1 from the daily list add up.
  EXPECT_EQ(GetCanPurchaseGiftBagNubmer("stage"), 3);
  EXPECT_EQ(GetAllUnpurchasedTimeLimitedGiftBagIDs(), (Ids{"hero", "stage"}));
  EXPECT_EQ(GetUnpurchasedTimeLimitedGiftEndTime("stage"), end);
  // "H1_3|600" splits into hero, count and time; the two malformed entries are dropped without
  // stopping the move.
  EXPECT_EQ(json::Stringify(GetHub()->heroShown), R"([{"heroID":"H1","showCount":3,"showTime":600}])");
  EXPECT_EQ(GetFirstRechargeV(), 1);
  EXPECT_EQ(GetSpecialOfferListCount("2001_1"), 1);
  EXPECT_FALSE(isGetSpecialOffer() || GetFire("4"));
  // A record that has moved is emptied, so it cannot be added a second time; one that does not
  // parse is left as it was.
  EXPECT_EQ(GetUserKVData("MapPackstage")->l, 0);
  EXPECT_EQ(GetUserKVData("GiftBagData_x")->s, "junk");
}

}  // namespace
}  // namespace UserGiftBagData_Utility
