/*
 * Checks the sticker shop from the draw itself up to the buttons that pay for it. Small tables
 * leave one possible sticker in each pack, which makes every draw predictable without fixing the
 * random numbers. StickerDraw::From only works out the result, and the stickers and coins are
 * added to the inventory in a separate step. The shop tests compare what was paid with what was
 * granted.
 */
#include <fmt/core.h>

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/lottery/StickerData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "playerdata/inventory/Inventory.h"
#include "tests/support/GameTest.h"
#include "ui/screens/profile/stickers/StickerDraw.h"
#include "ui/screens/profile/stickers/StickerOpenUI.h"

class StickerShopTest : public GameTest {
 protected:
  /// The three-star pack holds only "spare", which turns into coins; the two-star pack only "plain", which does not.
  static void SetSmallAlbum() {
    // Stickers hang from a series and the series from a theme. Both packs below name the same
    // theme, so the star alone decides which sticker they can give.
    SetRows<StickerDataHandler>(R"([
        {"ID": "T", "Type": "Theme", "BelongsTo": "Hero"}, {"ID": "S", "Type": "Series", "BelongsTo": "T"},
        {"ID": "spare", "Type": "Sticker", "BelongsTo": "S", "Star": 3, "Conversion": "Coin_50"},
        {"ID": "plain", "Type": "Sticker", "BelongsTo": "S", "Star": 2}])");
    SetRows<LotteryDataHandler>(R"([{"LotteryID": "StickerPack_3", "Weight": 1, "Bonus": "Sticker_T"},
                                    {"LotteryID": "StickerPack_2", "Weight": 1, "Bonus": "Sticker_T"}])");
  }
};

TEST_F(StickerShopTest, AnEmptyPoolCostsNothing) {
  // Without any lottery rows nothing can be drawn, and then neither owned packs nor gems may be
  // taken.
  ASSERT_TRUE(LotteryDataHandler::Instance().Parse(R"({"LotteryDataList": []})"));
  Drive("grant Gem_600\ngrant StickerPack1_3\nshow StickerBuyUI\nwait 0.5");
  Drive("tap StickerBuyUI.m_btn_open2\nexpect-item StickerPack1 3");
  Drive("tap StickerBuyUI.m_btn_s2\nwait 0.5\ntap StickerBuyUI.m_btn_open4\nexpect-item Gem 600");
  EXPECT_FALSE(ShownUI<StickerOpenUI>());
}

TEST_F(StickerShopTest, ASecondCopyInOneBatchIsASpareAndOnlyAConvertibleSpareTurnsIntoItsReward) {
  SetSmallAlbum();
  const StickerDraw spares = StickerDraw::From("StickerPack_3", 3);
  EXPECT_THAT(spares.rewardIds, testing::ElementsAre("spare", "spare", "spare"));
  // The flags follow the order of the draw. The first copy is new and the two after it are spares,
  // though none was owned before, and they give 2 * 50 = 100 coins.
  EXPECT_THAT(spares.convertList, testing::ElementsAre(false, true, true));
  EXPECT_THAT(spares.convertedIds, testing::ElementsAre("spare", "spare"));
  EXPECT_EQ(spares.coins, 100);
  ASSERT_EQ(spares.items.size(), 3u);
  EXPECT_EQ(spares.items[0]->type, UserItemType::Sticker);
  EXPECT_EQ(spares.items[1]->type, UserItemType::Coin);

  // Until the items are added here nothing is owned. Afterwards even a single draw is a spare.
  UserItemData_Utility::AddUserItemData(spares.items);
  EXPECT_THAT(StickerDraw::From("StickerPack_3", 1).convertList, testing::ElementsAre(true)) << "one already owned";

  // The second copy is a spare too, but without a conversion it stays a sticker and gives no
  // coins.
  const StickerDraw plain = StickerDraw::From("StickerPack_2", 2);
  EXPECT_THAT(plain.convertList, testing::ElementsAre(false, false));
  EXPECT_EQ(plain.coins, 0);
  EXPECT_EQ(plain.items.size(), 2u);
}

TEST_F(StickerShopTest, TenPacksCostTenPricesAndGrantTheirStickers) {
  SetSmallAlbum();
  const int price = static_cast<int>(GameRule("Sticker").F3);
  // A price of zero would make the grant below a negative amount.
  ASSERT_GT(price, 0);
  Drive(fmt::format("grant Gem_{}\nshow StickerBuyUI\nwait 0.5\ntap StickerBuyUI.m_btn_s3\nwait 0.5", 10 * price - 1));
  Drive("tap StickerBuyUI.m_btn_open5\nwait 0.5");
  EXPECT_FALSE(ShownUI<StickerOpenUI>()) << "one gem short";
  const int coins = UserItemData_Utility::GetItemCount(UserItemType::Coin);
  Drive("grant Gem_1\nwait 1.5\ntap StickerBuyUI.m_btn_open5\nexpect-item Gem 0\nexpect-item spare 1");
  // One of the ten stickers is kept, and the other nine turn into 50 coins each.
  EXPECT_EQ(UserItemData_Utility::GetItemCount(UserItemType::Coin), coins + 9 * 50);
  EXPECT_TRUE(ShownUI<StickerOpenUI>());
}

// Packs of any star are not sold for gems: the gem buttons are there, without a price, and say so.
TEST_F(StickerShopTest, AnyStarPacksShowNoGemPriceAndRefuseGems) {
  Drive("grant Gem_600\nshow StickerBuyUI\nwait 0.5\ntap StickerBuyUI.m_btn_s4\nwait 0.5\naudit");
  Drive("expect StickerBuyUI.m_btn_open4.m_text_count --\nexpect StickerBuyUI.m_btn_open5.m_text_count --");
  for (const char* button : {"m_btn_open4", "m_btn_open5"}) {
    Drive(fmt::format("tap StickerBuyUI.{}\nexpect TopMessageUI.m_messge {}\nexpect-item Gem 600", button,
                      Lz().GetText("Tip_001")));
  }
  // This button opens owned packs, and none was granted, so it must not fall back on gems.
  Drive("tap StickerBuyUI.m_btn_open2\nexpect-item Gem 600");
}
