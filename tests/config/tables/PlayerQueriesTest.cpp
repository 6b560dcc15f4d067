// The table operations whose answers depend on the player's save or settings.
#include <fmt/core.h>

#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/tables/LocalDataHandler.h"
#include "kernel/KernelContr.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "tests/config/tables/TablesTest.h"

// Adds a running kernel and an empty player save to the empty tables, for queries that read
// ownership, purchases, claims or the chosen language.
class TablesOfPlayerTest : public TablesTest {
 protected:
  TablesOfPlayerTest() {
    kernel.AddModule(std::make_unique<ConfigModule>(MainConfig(), MyGameConfig()));
    kernel.AddModule(std::make_unique<DataModule>());
    // The modules are added before the start, and the save is set last because it is reached
    // through DataModule's instance. A fresh UserData means no stickers, cards or claims.
    kernel.Start();
    MyTime::Reset();
    DataModule::Instance()->GetUser()->SetData(std::make_shared<UserData>());
  }

  /// Theme A has the series A1 (stickers a1, a2 and a3) and A2 (a4); theme B has B1 (b1).
  static void SetAlbum() {
    // The second entry is empty on purpose: the theme bonus must leave it out.
    SetRows<RogueDataHandler>(R"([{"ID": "bonus", "ExEntry": ["Atk_5%", ""]}])");
    // Bare is a series without stickers, which keeps theme B from ever being complete.
    SetRows<StickerDataHandler>(R"([
        {"ID": "A", "Type": "Theme", "Rogue": "bonus"}, {"ID": "B", "Type": "Theme"},
        {"ID": "A1", "Type": "Series", "BelongsTo": "A"},
        {"ID": "A2", "Type": "Series", "BelongsTo": "A", "Reward": ["Gem_5"]},
        {"ID": "B1", "Type": "Series", "BelongsTo": "B"}, {"ID": "Bare", "Type": "Series", "BelongsTo": "B"},
        {"ID": "a1", "Type": "Sticker", "BelongsTo": "A1", "Star": 1},
        {"ID": "a2", "Type": "Sticker", "BelongsTo": "A1", "Star": 1},
        {"ID": "a3", "Type": "Sticker", "BelongsTo": "A1", "Star": 2},
        {"ID": "a4", "Type": "Sticker", "BelongsTo": "A2", "Star": 3},
        {"ID": "b1", "Type": "Sticker", "BelongsTo": "B1", "Star": 1}])");
    // StickerPack_0 has star pools beside its theme pool, StickerPack_1 only a theme pool. That
    // difference decides which stickers each can give.
    SetRows<LotteryDataHandler>(R"([
        {"LotteryID": "StickerPack_0", "Weight": 1, "Bonus": "Sticker_A"},
        {"LotteryID": "StickerPack_0", "Weight": 1, "Bonus": "Sticker_B"},
        {"LotteryID": "StickerPack_0_1", "Weight": 0.6, "Bonus": "Star_1"},
        {"LotteryID": "StickerPack_0_2", "Weight": 0.2, "Bonus": "Star_2"},
        {"LotteryID": "StickerPack_0_3", "Weight": 0.2, "Bonus": "Star_3"},
        {"LotteryID": "StickerPack_1", "Weight": 0.8, "Bonus": "Sticker_A"},
        {"LotteryID": "StickerPack_1", "Weight": 0.2, "Bonus": "Sticker_B"}])");
  }

  static void OwnStickers(std::string_view ids) {
    // A reward key reads kind, ID and count, so a1 becomes Sticker_a1_1, one copy of a1.
    for (const std::string& id : Split(ids, ' ')) UserItemData_Utility::GrantRewardKeys({"Sticker_" + id + "_1"});
  }

  /// Both the odds screen and a large sample of draws show these chances.
  static void ExpectPackGives(const char* pack, const std::map<std::string, double>& chances) {
    const LotteryDataHandler& pools = LotteryDataHandler::Instance();
    std::map<std::string, double> odds;
    for (const auto& theme : pools.GetStickerProbabilityInfoList(pack)) {
      for (const auto& sticker : theme.StickerList) {
        // The odds are percentages. Stickers at 0 are skipped because ExpectShares wants exactly
        // the expected names, and a sampled result that never came up has no entry either.
        if (sticker.Probability > 0) odds[sticker.StickerId] = sticker.Probability / 100;
      }
    }
    ExpectShares(odds, chances);
    // ExpectShares allows 0.015. For a chance of 0.2, 8,000 draws scatter by about sqrt(0.2 * 0.8
    // / 8000) = 0.0045, so a third of the tolerance. Fewer draws would need a wider one.
    ExpectShares(SharesOf([&] { return pools.GetStickerLotteryRewardId(pack, {}); }, 8'000), chances);
  }

  // As a member of the derived fixture, the kernel is destroyed before the base destructor resets
  // the statics.
  KernelContr kernel;
};

TEST_F(TablesOfPlayerTest, StickerPacksGiveWhatTheirOddsSay) {
  SetAlbum();
  // The star is drawn first, then the theme, then the sticker. One star has 0.6, split evenly
  // between the themes: 0.3 for b1 and 0.15 each for a1 and a2. Only theme A has stickers of two
  // and three stars, so a3 and a4 get the full 0.2.
  const std::map<std::string, double> freshAlbum = {{"a1", 0.15}, {"a2", 0.15}, {"a3", 0.2}, {"a4", 0.2}, {"b1", 0.3}};
  ExpectPackGives("StickerPack_0", freshAlbum);

  OwnStickers("a1 a4 b1");
  // Owned stickers drop out while others are missing. That leaves a2 with weight 0.6 and a3 with
  // 0.2, which scales to 0.75 and 0.25.
  ExpectPackGives("StickerPack_0", {{"a2", 0.75}, {"a3", 0.25}});
  // This pack ignores ownership and gives only one-star stickers. Theme A's 0.8 is shared by a1
  // and a2, and b1 gets the 0.2 of theme B.
  ExpectPackGives("StickerPack_1", {{"a1", 0.4}, {"a2", 0.4}, {"b1", 0.2}});
  // The second argument excludes further IDs, so with a2 barred, a3 is the only missing sticker
  // left.
  EXPECT_EQ(LotteryDataHandler::Instance().GetStickerLotteryRewardId("StickerPack_0", {"a2"}), "a3");

  OwnStickers("a2 a3");
  // With the album full nothing is missing, and the odds return to those of an empty album instead
  // of leaving the pack with nothing to give.
  ExpectPackGives("StickerPack_0", freshAlbum);
}

TEST_F(TablesOfPlayerTest, ACompleteSeriesPaysOnceAndACompleteThemeAddsEntries) {
  SetAlbum();
  const StickerDataHandler& album = StickerDataHandler::Instance();
  // A2 has a reward, but a4 is not owned yet, so the claim must pay nothing and must not mark the
  // series as claimed.
  EXPECT_THAT(album.ClaimSeriesReward("A2"), IsEmpty());

  OwnStickers("a1 a4 b1");
  EXPECT_EQ(album.GetSeriesRewardState("A1"), StickerDataHandler::kIncomplete);
  EXPECT_EQ(album.ClaimSeriesReward("A2").at(0)->count, 5);
  EXPECT_THAT(album.ClaimSeriesReward("A2"), IsEmpty());
  EXPECT_EQ(album.GetSeriesRewardState("A2"), StickerDataHandler::kClaimed);
  EXPECT_THAT(album.GetThemeBonusExEntryList("A"), IsEmpty());
  EXPECT_FALSE(album.IsThemeFullyUnlocked("B")) << "a series without stickers is never complete";

  OwnStickers("a2 a3");
  EXPECT_THAT(album.GetThemeBonusExEntryList("A"), ElementsAre("Atk_5%"));
}

TEST_F(TablesOfPlayerTest, ASoldOutPackLeavesTheBannerAndTheOffers) {
  SetRows<ShopDataHandler>(R"([
      {"ID": "3_1", "Type": "DailyGiftPack", "LimitCycle": "daily", "Price": 1, "BuyLimit": 1, "IsBanner": 1, "Array": 5},
      {"ID": "3_2", "Type": "DailyGiftPack", "LimitCycle": "daily", "Price": 1, "IsBanner": 1, "Array": 2, "Discount_UI": 1},
      {"ID": "3_3", "Type": "DailyGiftPack", "LimitCycle": "daily"},
      {"ID": "1001_1", "Type": "StageGiftPack", "LimitCycle": "once", "Price": 1, "BuyLimit": 1, "IsBanner": 1}])");
  const ShopDataHandler& shop = ShopDataHandler::Instance();
  // The banner is sorted by Array, lowest first: 1001_1 has none and counts as 0, then come 2 and
  // 5. The purchasable list keeps table order and leaves out 3_3, which has no price.
  EXPECT_EQ(IdsOf(shop.GetShopBannerList()), "1001_1 3_2 3_1");
  EXPECT_EQ(IdsOf(shop.GetPurchasable(0)), "3_1 3_2");

  // The purchase uses up the BuyLimit of 1 and 3_1 leaves both lists. 3_2 sets no limit and stays.
  ASSERT_TRUE(UserGiftBagData_Utility::TryPurchaseGiftBag("3_1"));
  EXPECT_EQ(IdsOf(shop.GetShopBannerList()), "1001_1 3_2");
  EXPECT_EQ(IdsOf(shop.GetPurchasable(0)), "3_2");
}

TEST_F(TablesOfPlayerTest, ACardIsOfferedCheaperWhileTheOtherCardIsActive) {
  SetRows<ShopDataHandler>(R"([{"ID": "5001_1"}, {"ID": "5001_2"}, {"ID": "5002_1"}, {"ID": "5002_2"}])");
  const ShopDataHandler& shop = ShopDataHandler::Instance();
  const auto offers = [&] { return shop.GetVipShopData()->ID + " " + shop.GetSVipShopData()->ID; };
  // A card counts as active through the end time in the l field of its key, in the same unit as
  // SystemTime.
  const auto activate = [](const char* endKey, int64_t end) { EditUserKVData(endKey)->l = end; };
  MyTime::SetSystemTime(1'900'000'000);

  EXPECT_EQ(offers(), "5001_1 5002_1");
  // An end equal to the current time is still active. The SVip card changes the offer for the
  // other card, 5001, and leaves its own alone.
  activate("SVip", MyTime::SystemTime());
  EXPECT_EQ(offers(), "5001_2 5002_1");
  activate("Vip", MyTime::SystemTime() + 60);
  EXPECT_EQ(offers(), "5001_2 5002_2");
  // One second past its end the card no longer counts, and the Vip offer goes back to 5001_1.
  activate("SVip", MyTime::SystemTime() - 1);
  EXPECT_EQ(offers(), "5001_1 5002_2");
}

TEST_F(TablesOfPlayerTest, DifficultyChestsComeInSetsThatRepeatOnceAllAreClaimed) {
  std::string chests;
  for (int set = 1; set <= 5; ++set) chests += fmt::format(R"({{"ID": "DailyLevelChest1_{}"}},)", set);
  // Each generated row ends in a comma, so a row must follow to keep the JSON valid. DailyChest1
  // checks that the type DailyLevel does not match by Daily alone.
  SetRows<TaskDataHandler>("[" + chests + R"({"ID": "DailyLevelChest2_5"}, {"ID": "DailyChest1"}])");
  const TaskDataHandler& tasks = TaskDataHandler::Instance();

  // Five sets rotate, and the set is the claimed count modulo 5, plus 1: 4 gives set 5, 5 starts
  // again at set 1, and 7 gives set 3.
  const std::pair<int, const char*> cases[] = {{0, "DailyLevelChest1_1"},
                                               {4, "DailyLevelChest1_5 DailyLevelChest2_5"},
                                               {5, "DailyLevelChest1_1"},
                                               {7, "DailyLevelChest1_3"}};
  for (const auto& [claimed, current] : cases) {
    EditUserKVData("DifficultyTaskGetNumber")->v = claimed;
    EXPECT_EQ(IdsOf(tasks.GetChestForType("DailyLevel")), current) << claimed;
  }
  // The count is still 7 from the last case, so a full round of five is done and set 3 is being
  // offered again.
  EXPECT_TRUE(tasks.DifficultyTaskRepeatedAddition(3));
}

TEST_F(TablesOfPlayerTest, CountedWordsFollowEachLanguagesPluralRule) {
  SetRows<LocalizationDataHandler>(R"([{"code": "Days", "EN": "Log in on [F1] {F1|one:day|other:days}",
      "FR": "[F1] {F1|one:jour|other:jours}", "RU": "[F1] {F1|one:день|few:дня|many:дней}", "JP": "[F1]日",
      "DE": "[F1] {F1|other:Tage}", "ES": "{F2|one:x|other:y} {F1|one:día}"}])");
  // French counts 0 as singular, while English does not. Russian goes by the last digits: 21 takes
  // one, 3 takes few, 11 and 0 take many. Separators, decimals and colour tags must not hide the
  // number from the rule.
  const std::array<const char*, 3> cases[] = {
      {"EN", "0", "Log in on 0 days"},
      {"EN", "1", "Log in on 1 day"},
      {"EN", "48", "Log in on 48 days"},
      {"EN", "1,500", "Log in on 1,500 days"},
      {"EN", "1.5", "Log in on 1.5 days"},
      {"EN", "", "Log in on [F1] days"},  // Nothing to count: the general form.
      {"EN", "[color=#FFEB64]1[/color]", "Log in on [color=#FFEB64]1[/color] day"},
      {"FR", "0", "0 jour"},
      {"FR", "1", "1 jour"},
      {"FR", "2", "2 jours"},
      {"RU", "1", "1 день"},
      {"RU", "21", "21 день"},
      {"RU", "3", "3 дня"},
      {"RU", "11", "11 дней"},
      {"RU", "0", "0 дней"},
      {"JP", "1", "1日"},
      {"DE", "1", "1 Tage"},          // Without its form: "other".
      {"ES", "2", "y {F1|one:día}"},  // A count not given takes "other"; a choice without that form stands.
  };
  for (const auto& [language, count, text] : cases) {
    Settings().language = language;
    EXPECT_EQ(Lz().GetTextByParam("Days", {count}), text) << language << " " << count;
  }
  Settings().language = "EN";
  // Only a complete choice is replaced. A bare name, a form without text, an unknown form, a name
  // other than F with a number, and an unclosed brace stay as written. F9 is not given, so it
  // takes other.
  EXPECT_EQ(Lz().Fill("{F1} {F1|one} {F1|two:a|b} {F9|one:a|other:b} {G|one:a} {", {"1"}),
            "{F1} {F1|one} {F1|two:a|b} b {G|one:a} {");
}

TEST_F(TablesOfPlayerTest, TextsFollowTheLanguageAndFallBackToEnglish) {
  // ID is a language column here, not the key; this table is keyed by code.
  SetRows<LocalizationDataHandler>(R"([{"code": "Yes", "EN": "Yes", "FR": "Oui", "ID": "Ya"}])");
  // No rows are set for the retry and load-failure texts, yet they are translated. For an unknown
  // language the retry text is empty, while the load-failure text falls back to English.
  const std::array<const char*, 4> cases[] = {{"FR", "Oui", "Réessayer", "Impossible de charger les ressources."},
                                              {"ID", "Ya", "Coba lagi", "Gagal memuat sumber daya."},
                                              {"DE", "Yes", "Wiederholen", "Ressourcen konnten nicht geladen werden."},
                                              {"ZH_CN", "Yes", "重试", "资源加载失败"},
                                              {"??", "Yes", "", "Failed to load resources."}};
  for (const auto& [language, yes, retry, loadFailed] : cases) {
    Settings().language = language;
    EXPECT_EQ(Lz().GetText("Yes"), yes);
    EXPECT_EQ(Lz().GetNetLanguageCode1(), retry);
    EXPECT_THAT(Lz().GetLoadFailedText(), testing::StartsWith(loadFailed)) << language;
  }
  // The settings still hold the unknown language from the last case, so Oui can only come from the
  // language passed in.
  EXPECT_EQ(Lz().GetLanguageCode(*Lz().Get("Yes"), "FR"), "Oui");
}
