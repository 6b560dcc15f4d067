/*
 * Checks the stores that hand out resources: free, video and paid uses, the rolled special store,
 * the fund and the piggy bank. Table rows and rules set the limits, uses and purchases are booked
 * in the player's data, and the stores work out from both what can still be taken. A day reset or
 * a new roll then starts the next round.
 */
#include "config/tables/shop/FundData.h"
#include "config/tables/shop/StoreData.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/stores/ResourceStores.h"
#include "playerdata/stores/UserDiamondStoreData_Utility.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/stores/UserPiggyBank_Utility.h"
#include "playerdata/stores/UserSpStoreData_Utility.h"
#include "tests/support/PlayerTest.h"

namespace {

class ResourceStoreTest : public PlayerTest {
 protected:
  /// Items "7001_a", "7001_b" ... that can each be bought once, shown in reverse order.
  static void StockSpecialStore(int count) {
    // The table is emptied first because each patch below adds to what is there. The negative
    // Array values put the last letter first.
    SetRows<StoreDataHandler>("[]");
    for (int i = 0; i < count; ++i) {
      PatchRows<StoreDataHandler>(fmt::format(
          R"([{{"ID": "7001_{:c}", "Array": {}, "Weight": 1, "BuyLimit": 1, "FreeLimit": ["0", "0", "0"]}}])", 'a' + i,
          -i));
    }
  }

  // One character per slot: the last letter of its item, or a dash for an empty slot.
  static std::string Shelf() {
    std::string shelf;
    for (const KVRecord& slot : UserSpStoreData_Utility::ShopItemList())
      shelf += slot->s.empty() ? '-' : slot->s.back();
    return shelf;
  }
};

TEST_F(ResourceStoreTest, CardsRaiseTheFreeUses) {
  SetRows<StoreDataHandler>(R"([{"ID": "4001_1", "FreeLimit": ["1", "5", "3"]}])");
  EXPECT_EQ(StoreCounters::GetFreeCount("4001_1"), 1);
  UserVipData_Utility::SetSVipTime(1);
  EXPECT_EQ(StoreCounters::GetFreeCount("4001_1"), 3);
  UserVipData_Utility::SetVipTime(1);
  // With both cards the VIP value of 5 applies, not the SVIP value of 3.
  EXPECT_EQ(StoreCounters::GetFreeCount("4001_1"), 5);
}

TEST_F(ResourceStoreTest, AnItemGoesFromFreeToVideoToPaidAndBackNextDay) {
  SetRules(R"([{"Setting": "AdCD", "F1": 1, "F2": 1.5}])");
  SetRows<StoreDataHandler>(R"([{"ID": "4001_1", "FreeLimit": ["1", "1", "1"], "AdLimit": 2, "BuyLimit": 1}])");
  const StoreData& item = *StoreDataHandler::Instance().Get("4001_1");
  kCoinStore.AddUse(item.ID, StoreUse::Free);
  EXPECT_EQ(kCoinStore.NextUse(item), StoreItemState::Video);
  Grant({"NoAdCoupon_1"});
  EXPECT_EQ(kCoinStore.NextUse(item), StoreItemState::Coupon);

  const int64_t start = Now();
  for (int video = 0; video < 2; ++video) {  // The day's last starts no cooldown.
    EXPECT_TRUE(UserDiamondStoreData_Utility::IsShowAssetStorePoint());
    SetNow(start + 100 * video);
    // The cooldown is started before the use is booked. AdCD's 1.5 minutes make 90 seconds from
    // the first video; the second, at 100, would otherwise move the end to 190.
    kCoinStore.StartAdCooldown(item.ID);
    kCoinStore.AddUse(item.ID, StoreUse::Ad);
    EXPECT_EQ(kCoinStore.AdCooldownEnd(), start + 90);
  }
  // The coupon is still there, but it stands in for a video and not for the price, so the item
  // must now be paid for.
  EXPECT_EQ(kCoinStore.NextUse(item), StoreItemState::Buy);
  EXPECT_FALSE(UserDiamondStoreData_Utility::IsShowAssetStorePoint());
  UserCoinStoreData_Utility::DayReSetReward();
  EXPECT_EQ(kCoinStore.NextUse(item), StoreItemState::Free);
}

TEST_F(ResourceStoreTest, TheSpecialStoreRollsOnlyWhatCanStillBeTaken) {
  using namespace UserSpStoreData_Utility;
  StockSpecialStore(6);
  DayReSetReward();
  EXPECT_EQ(Shelf(), "fedcba");

  SetSpStoreListByBuyLimit("7001_a");
  // Each patch rules out one item: "b" by its level, "c" by its weight, "d" by its hero. "a" is
  // already bought out, so just "e" and "f" can be rolled, in either order.
  PatchRows<StoreDataHandler>(R"([{"ID": "7001_b", "UnlockLv": 99}, {"ID": "7001_c", "Weight": 0},
    {"ID": "7001_d", "Type": "Hero", "Reward": "Hero_stranger_1"}, {"ID": "7001_e", "Type": "Hero", "Reward": "Hero_10002_1"}])");
  GetUserKVData("SpStroeCD_7001_f")->l = Now() + 100;
  CreatStoreList();
  EXPECT_TRUE(Shelf() == "ef----" || Shelf() == "fe----") << Shelf();
  EXPECT_EQ(CanReRollCount(), 2);
  // A new roll also ends the cooldown that was running for "f".
  EXPECT_EQ(GetSpStoreByVideTime("7001_f"), 0);
}

TEST_F(ResourceStoreTest, ASpecialStoreItemThatLeftTheTableLeavesItsSlotEmpty) {
  using namespace UserSpStoreData_Utility;
  StockSpecialStore(6);
  DayReSetReward();
  EditUserKVData("StoreSpItem_0")->s = "7001_gone";
  EXPECT_EQ(GetCanBuyCount(), 5);
  EXPECT_EQ(ShopItemList().back()->s, "7001_gone");  // Behind the items, as an empty slot.
  CreatStoreList();
  EXPECT_EQ(Shelf(), "fedcba");
}

TEST_F(ResourceStoreTest, AFundListsTheUnclaimedRowsOfTheTracksBought) {
  using namespace UserFundData_Utility;
  SetRules(R"([{"Setting": "AdventureFund", "F1": 2, "F2": 3}])");
  SetRows<AdventureFundDataHandler>(R"([{"ID": "x_1", "FundBonus": "a1", "VipBonus2": "a2", "VipBonus3": "a3"},
    {"ID": "x_5", "FundBonus": "b1", "VipBonus2": "b2", "VipBonus3": "b3"}, {"ID": "x_6", "FundBonus": "c1"}])");
  EXPECT_FALSE(IsShowRiskVipUIRedPoint(0));
  UserDoc().levelProgress2.unLockLevels.push_back("20002");
  UserDoc().levelProgress3.unLockLevels.push_back("30002");
  // The third row is not reached yet, so "c1" is missing, and the paid tracks are not bought.
  EXPECT_EQ(Join(IsShowRiskVipAwardList(0), " "), "a1 b1");
  SetRiskVipData(1, 0, 0, false, true);
  // The first free reward is now claimed and the third track bought, so "a1" goes while "a3" and
  // "b3" join. Asking for 0 covers all tracks; 3 asks for the third alone.
  EXPECT_EQ(Join(IsShowRiskVipAwardList(0), " "), "b1 a3 b3");
  EXPECT_EQ(Join(IsShowRiskVipAwardList(3), " "), "a3 b3");
  EXPECT_FALSE(IsShowRiskVipUIRedPoint(2) || IsGetFunReward());
}

TEST_F(ResourceStoreTest, ThePiggyBankPaysWhatItsFeedsHaveUnlocked) {
  using namespace UserPiggyBank_Utility;
  SetRules(R"([{"Setting": "PiggyBank", "F1": 20, "F2": 1, "F5": "100,300,600", "F8": "200,250"}])");
  Grant({"Gem_10000"});
  UserItemData_Utility::ReduceUserItemCount("Gem", 7);
  UserItemData_Utility::ReduceUserItemCount("Gem", 4);
  // At 20 percent, 7 and 4 gems give 1.4 and 0.8, and the bank shows 2 whole gems.
  EXPECT_EQ(GetAddDiamond(), 2);
  UserItemData_Utility::ReduceUserItemCount("Gem", Owned("Gem"));
  // The large spend fills the bank to the last value of F5 and no further.
  EXPECT_EQ(GetAddDiamond(), 600);
  EXPECT_EQ(GetGearsMaxDiamond(), 100);

  EXPECT_TRUE(SetFeedNumber() && SetFeedNumber());
  EXPECT_FALSE(SetFeedNumber());
  // A feed count past the end of the lists must not be read beyond them: 9 gives the last value of
  // F8.
  GetUserKVData("PiggyBankData")->l = 9;  // Overfed in an older release.
  EXPECT_EQ(GetFeedUpVluae(), 250);
  SetResetPiggyBankData();
  // All gems were spent above, so these 300 are the payout alone.
  EXPECT_EQ(Owned("Gem"), 300);
  EXPECT_FALSE(GetPiggyBankOpenType());
}

}  // namespace
