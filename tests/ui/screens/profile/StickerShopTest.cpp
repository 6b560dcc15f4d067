#include "config/tables/lottery/LotteryData.h"
#include "tests/support/GameTest.h"
#include "ui/screens/profile/stickers/StickerOpenUI.h"

using StickerShopTest = GameTest;

TEST_F(StickerShopTest, AnEmptyPoolCostsNothing) {
  ASSERT_TRUE(LotteryDataHandler::Instance().Parse(R"({"LotteryDataList": []})"));
  Drive("grant Gem_600\ngrant StickerPack1_3\nshow StickerBuyUI\nwait 0.5");
  Drive("tap StickerBuyUI.m_btn_open2\nexpect-item StickerPack1 3");
  Drive("tap StickerBuyUI.m_btn_s2\nwait 0.5\ntap StickerBuyUI.m_btn_open4\nexpect-item Gem 600");
  EXPECT_FALSE(ShownUI<StickerOpenUI>());
}
