/*
 * Checks the helpers that screens share: number, time and colour texts, reward and trade flows,
 * cards and cells, the joystick and hold button, and the calendar of timed events. The fixture
 * supplies its own table rows, so expected texts follow from values seen here. Flow tests set a
 * balance or the clock, call the helper, and then look at toasts, dialogs and the counters that
 * the grant and fail actions raise. Widget tests fill a view and read its controls back.
 */
#include "config/ConfigModule.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/profile/ItemData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "ecs/records/FormatioRoleData.h"
#include "engine/animation/Tween.h"
#include "kernel/MyTime.h"
#include "kernel/input/InputModule.h"
#include "kernel/ui/UICommon_Utility.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/ChestSparkle.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "kernel/ui/common/UpgradeTexts.h"
#include "kernel/ui/controls/ButtonUIComponent.h"
#include "kernel/ui/controls/JoyUIComponent.h"
#include "kernel/ui/global/DialogUI.h"
#include "kernel/ui/global/TopMessageUI.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "tests/support/GameTest.h"
#include "toolkit/Root.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "views/UI_BaseDialogUI.h"
#include "views/UI_BattleGearBtn.h"
#include "views/UI_FormationInfo.h"
#include "views/UI_HeroCardType3.h"
#include "views/UI_JoyInput.h"
#include "views/UI_RewardItemAll.h"
#include "views/UI_ShowGetNewHeroUI.h"
#include "views/UI_TimeLimitedBuffBtn.h"
#include "views/UI_TopMessageUI.h"

class CommonHelpersTest : public GameTest {
 protected:
  // Later expectations lean on these numbers: hero 19999 has rarity 3 and CreatSpeed 0.5, gear
  // 69999 needs 10 of its material at level 2, and a Gem shows rarity 3. Changing a row here
  // changes the texts and indices that the card and cell tests expect.
  void SetUpTables() override {
    PatchRows<LocalizationDataHandler>(R"([
      {"code": "Common_036", "EN": "d"}, {"code": "Common_024", "EN": "h"}, {"code": "Common_025", "EN": "m"},
      {"code": "Common_026", "EN": "s"}, {"code": "Tip_022", "EN": "short"}, {"code": "Tip_026", "EN": "none left"},
      {"code": "Tip_027", "EN": "too soon"}, {"code": "FunGearUI_009", "EN": "MAX"},
      {"code": "DailyBuffUI_012", "EN": " locked"}])");
    SetRows(LocalizationDataHandler::Instance().rowTexts, R"([
      {"code": "Entry_Detail_Atk", "EN": "Attack +[F1]"}, {"code": "Entry_Detail_Hp", "EN": "Health +[F1]"},
      {"code": "Hero_name_19999", "EN": "Tess"}])");
    PatchRows<HeroDataHandler>(R"([{"ID": "19999", "Type": "Hero", "rare": 3, "IconRes": "Tess", "CreatSpeed": 0.5}])");
    PatchRows<FunGearDataHandler>(R"([{"ID": "69999", "Type": "FunGear", "rare": 2}])");
    PatchRows<FunGearLvDataHandler>(R"([{"ID": "Level2", "Level": 2, "NeedMaterial": 10}])");
    PatchRows<ItemDataHandler>(R"([{"ID": "Gem", "ShowRare": 3}])");
  }

  static ItemPtr Item(UserItemData values) { return std::make_shared<UserItemData>(std::move(values)); }
  static int Have(std::string_view uuid) { return UserItemData_Utility::GetItemCount(uuid); }
  // One is granted first so that the item exists before GetItem's result is dereferenced. The
  // count is then overwritten, so the balance is exactly `count` whatever the player held before.
  static void SetBalance(const std::string& uuid, int count) {
    UserItemData_Utility::GrantRewardKeys({uuid + "_1"});
    UserItemData_Utility::GetItem(uuid)->count = count;
  }
  static std::string Toast() { return GetUI<TopMessageUI>()->view->m_messge->Text(); }
  static void Confirm() { GetUI<DialogUI>()->view->m_window->m_YesBtn->FireClick(); }

  int granted = 0;
  int failed = 0;
  const Action grant = [this] { ++granted; };
  const Action fail = [this] { ++failed; };
};

TEST_F(CommonHelpersTest, ShortNumbersRoundHalvesToEven) {
  // 1050 and 1250 are ties at 1.05 and 1.25 and go to the even tenth, 1.0 (written "1K") and 1.2,
  // while 1150 goes up to 1.2. The unit is chosen before rounding, which is why 999950 reads
  // "1000K" and not "1M".
  const std::pair<int, const char*> cases[] = {
      {999, "999"},   {-5000, "-5000"},   {1000, "1K"},      {1050, "1K"},      {1150, "1.2K"},
      {1250, "1.2K"}, {999949, "999.9K"}, {999950, "1000K"}, {1234567, "1.2M"}, {INT32_MAX, "2.1B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(UICommon_Utility::FormatNumber(number), text);
}

TEST_F(CommonHelpersTest, RatesAreRaisedToTheNextHundredth) {
  // Whole hundredths and tenths lose their trailing zeros, as the gear's own label writes them.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1/s"}, {0.09f, "0.09/s"},   {0.105f, "0.11/s"}, {0.38f, "0.38/s"}, {0.27f, "0.27/s"}, {1, "1/s"},
      {2.5f, "2.5/s"}, {1.2345f, "1.24/s"}, {2, "2/s"},         {0.5f, "0.5/s"},   {0, "0/s"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(UICommon_Utility::RateText(rate), text) << rate;
}

TEST_F(CommonHelpersTest, ScrollsAndSealsOfEachRarityHaveNamesOfTheirOwn) {
  SetRows(LocalizationDataHandler::Instance().rowTexts, R"([{"code": "Item_name_HeroSplinter", "EN": "Hero Scroll"},
      {"code": "Item_name_KingSplinter", "EN": "Royal Seal"}, {"code": "Item_name_HeroRank_3", "EN": "Epic Hero"},
      {"code": "Item_name_Coin", "EN": "Coins"}])");
  // Splinters share one name, so their rarity is added in brackets. HeroRank has a text for each
  // rarity, found by a code that ends in the number, and a Coin's rarity is left out.
  const std::pair<UserItemData, const char*> cases[] = {
      {{.type = "HeroSplinter", .rare = 1}, "Hero Scroll (Common)"},
      {{.type = "HeroSplinter", .rare = 2}, "Hero Scroll (Rare)"},
      {{.type = "KingSplinter", .rare = 4}, "Royal Seal (Legendary)"},
      {{.type = "HeroRank", .rare = 3}, "Epic Hero"},
      {{.type = "Coin", .rare = 2}, "Coins"},
      {{.type = "HeroSplinter", .rare = 0}, "Hero Scroll"},  // No rarity to tell.
  };
  for (const auto& [item, name] : cases) EXPECT_EQ(UICommon_Utility::ItemName(item), name) << item.type << item.rare;
}

TEST_F(CommonHelpersTest, RemainingTimeShowsItsTwoLargestUnits) {
  using UICommon_Utility::BuildTimeActivityColorRemainingTimeString;
  // 90061 is 86400 + 3600 + 60 + 1, so the minute and the second are dropped. A second unit of
  // zero is still written, as in "1h 0m", but below a minute the seconds stand alone, and 0 gives
  // no text.
  const std::pair<int, const char*> cases[] = {
      {90061, "1d 1h"}, {3600, "1h 0m"}, {3599, "59m 59s"}, {59, "59s"}, {0, ""}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(BuildTimeActivityColorRemainingTimeString(seconds), text);
  // The limit is in days and counts as calm itself: exactly 3 days is still "calm", and one second
  // less turns to "hurry".
  EXPECT_EQ(BuildTimeActivityColorRemainingTimeString(3 * 86400, 3, "calm", "hurry"), "[color=calm]3d 0h[/color]");
  EXPECT_EQ(BuildTimeActivityColorRemainingTimeString(3 * 86400 - 1, 3, "calm", "hurry"),
            "[color=hurry]2d 23h[/color]");
}

TEST_F(CommonHelpersTest, NumbersInTextsAreColoured) {
  EXPECT_EQ(UI_Utility::TextColorByString("Atk +15%", "#0f0"),
            "Atk [Color=#0f0]+[/Color][Color=#0f0]15[/Color][Color=#0f0]%[/Color]");
  // The total comes first, then the base and what was added: 15 is 10 + 5. Only the replacement
  // for the placeholder is returned, without the "by " around it. With the last flag off, the base
  // 10 comes back uncoloured.
  EXPECT_EQ(UI_Utility::SetDailyBuffHeroSkillInfo("by [F1]%", "[F1]", '%', true, 10, 15, true, true),
            "[color=#db6800]15%(10%+5%)[/color]");
  EXPECT_EQ(UI_Utility::SetDailyBuffHeroSkillInfo("by [F1]", "[F1]", '%', true, 10, 15, true, false), "10");
  EXPECT_EQ(UICommon_Utility::TextRareColor(5), UICommon_Utility::TextRareColor(0));
}

TEST_F(CommonHelpersTest, UpgradeEntriesAreListedOnceAndShowTheirBoost) {
  RogueData rogue;
  rogue.ExEntry = {"Atk_10%", "Atk_5%", "NormalChanges_1"};
  rogue.DailyExEntry = {"Atk_20%", "Hp_3"};
  // Two entries name Atk, and only the first, 10%, is listed. NormalChanges_1 yields no line at
  // all.
  EXPECT_EQ(UI_Utility::SetBuffExEntryInfo(&rogue, "", false, false), "\nAttack +10%");
  EXPECT_EQ(UI_Utility::SetBuffExEntryInfo(&rogue, "", true, false), "\nAttack +10%[color=#d95c00] locked[/color]");
  // The daily 20% is set against the plain 10% and written as X2. Hp has no plain entry to be
  // compared with, so it gets a coloured line of its own.
  EXPECT_EQ(UI_Utility::SetBuffExEntryInfo(&rogue, "", true, true),
            "\nAttack +[color=#d95c00]20%(10%X2)[/color]\n[color=#d95c00]Health +3[/color]");
}

TEST_F(CommonHelpersTest, JumpsAndTheHandOverToTheLobby) {
  EXPECT_TRUE(UICommon_Utility::GetJumpUIIsUnLock("Jump_Cover"));
  EXPECT_FALSE(UICommon_Utility::GetJumpUIIsUnLock("Jump_KingUI"));
  // The empty name and the repeat are both dropped, so one entry remains. The list is static, and
  // the restart below has to clear it or the next lobby would inherit it.
  for (const char* name : {"TaskUI", "", "TaskUI"}) UICommon_Utility::AddJumpHideUI(name);
  EXPECT_THAT(UICommon_Utility::goTargetHideUIs, testing::ElementsAre("TaskUI"));
  Drive("restart");
  EXPECT_THAT(UICommon_Utility::goTargetHideUIs, testing::IsEmpty());
}

TEST_F(CommonHelpersTest, ACouponBeatsTheCooldownButNotTheDailyLimit) {
  const int64_t later = MyTime::SystemTime() + 60;
  SetBalance("NoAdCoupon", 2);
  // With 0 as the fourth argument the call is refused although two coupons are held. With 0 as the
  // third, no coupon is used and the cooldown, 60 seconds ahead, refuses it. Each refusal shows a
  // toast and runs neither action.
  UI_Utility::GetRewardBtnFun(grant, "Test", 1, 0, fail, later);
  EXPECT_EQ(Toast(), "none left");
  UI_Utility::GetRewardBtnFun(grant, "Test", 0, 1, fail, later);
  EXPECT_EQ(Toast(), "too soon");
  EXPECT_EQ(granted + failed, 0);

  // With both at 1, a coupon is spent (2 becomes 1) and the reward comes at once, despite the
  // cooldown. No first ad is dated, since the coupon stood in for it.
  UI_Utility::GetRewardBtnFun(grant, "Test", 1, 1, fail, later);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Have("NoAdCoupon"), 1);
  EXPECT_EQ(GetUserKVData("first_ad_time")->v, 0);
}

TEST_F(CommonHelpersTest, WithoutAdsTheRewardComesAfterAWaitAndOnlyTheFirstIsDated) {
  Settings().noAd = true;
  UI_Utility::GetRewardBtnFun(grant);
  // The two waits bracket the delay: nothing has been granted at 1.9 seconds, and the reward is
  // there by 2.1.
  Wait(1.9);
  EXPECT_EQ(granted, 0);
  Wait(0.2);
  const float first = GetUserKVData("first_ad_time")->v;
  EXPECT_GT(first, 0);

  // An hour passes so that dating the second reward as well would visibly change the stored value.
  AdvanceClock(3600);
  UI_Utility::GetRewardBtnFun(grant);
  Wait(2.1);
  EXPECT_EQ(granted, 2);
  EXPECT_EQ(GetUserKVData("first_ad_time")->v, first);
}

TEST_F(CommonHelpersTest, ATradeIsPaidForOrNotMade) {
  // The price is for each piece: 3 pickaxes at 10 gems cost 30. That makes 29 too few and 30 just
  // enough, and 35 leaves 5.
  const auto offer = [this] {
    UICommon_Utility::ShowGemConvertItemTypeTip("Gem", "Pickaxe", 10, 3, grant, {}, fail, "");
  };
  const int pickaxes = Have("Pickaxe");
  SetBalance("Gem", 29);
  offer();
  EXPECT_EQ(Toast(), "short");

  SetBalance("Gem", 30);
  offer();
  // The gems drop after the dialog is up but before it is confirmed, so the balance has to be
  // tested again at that point. `failed` reaches 2: once for the short balance above and once
  // here, with nothing traded.
  SetBalance("Gem", 1);
  Confirm();
  EXPECT_EQ(failed, 2);

  SetBalance("Gem", 35);
  offer();
  Confirm();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Have("Gem"), 5);
  EXPECT_EQ(Have("Pickaxe"), pickaxes + 3);
}

TEST_F(CommonHelpersTest, ARewardCellCanBeFilledAgainAndAgain) {
  // The same cell is filled three times because lists reuse their cells, so each fill must undo
  // the last. The hero hides the count text, and the gem has to bring it back.
  const Ptr<UI_RewardItemAll> cell = UI_RewardItemAll::CreateInstance();
  UICommon_Utility::FreshRewardItemAll(cell, Item({.type = "Hero", .data = "", .tableID = "19999", .uuid = "19999"}));
  EXPECT_EQ(cell->m_ItemBtn->m_nameText->Text(), "Tess");
  EXPECT_THAT(cell->m_ItemBtn->m_heroCard->Url(), testing::HasSubstr("/Unit/Tess/"));
  EXPECT_FALSE(cell->m_ItemBtn->m_countText->IsVisible());

  UICommon_Utility::FreshRewardItemAll(cell, UserItemData_Utility::CreateItem("StickerPack0", "StickerPack0", 1));
  EXPECT_EQ(cell->m_rare->Index(), 4);

  UICommon_Utility::FreshRewardItemAll(cell, UserItemData_Utility::CreateItem("Gem", "Gem", 50));
  EXPECT_EQ(cell->m_ItemBtn->m_type->Page(), "Gem");
  // Comes from ShowRare in the Gem's table row, as the item was created without a rarity.
  EXPECT_EQ(cell->m_ItemBtn->m_rare->Index(), 3);
  EXPECT_EQ(cell->m_ItemBtn->m_countText->Text(), "50");
  EXPECT_TRUE(cell->m_ItemBtn->m_countText->IsVisible());
}

TEST_F(CommonHelpersTest, CardsShowTheirUnit) {
  const Ptr<UI_HeroCardType3> card = UI_HeroCardType3::CreateInstance();
  // Level 7 and the 4 are passed in and appear as text and as the page of m_Start. The quality
  // index is not passed: it is the rarity 3 of the hero's table row.
  UICommon_Utility::FreshHeroCard(card, "19999", 7, 4, /*islock=*/true);
  EXPECT_EQ(card->m_lvText->Text(), "7");
  EXPECT_EQ(card->m_quality->Index(), 3);
  EXPECT_EQ(card->m_Start->Page(), "4");

  const Ptr<UI_FormationInfo> panel = UI_FormationInfo::CreateInstance();
  const ItemPtr hero = Item({.type = "Hero", .data = "", .tableID = "19999", .rare = 1, .level = 1, .uuid = "19999"});
  UICommon_Utility::ShowEndlessInfo(panel, hero, /*isHero=*/true, 0);
  EXPECT_EQ(panel->m_name->Text(), "Tess");
  EXPECT_EQ(panel->m_cSpeedText->Text(), "0.5/s");
}

TEST_F(CommonHelpersTest, AGearCardShowsItsProgressBeforeAGrant) {
  const Ptr<UI_BattleGearBtn> card = UI_BattleGearBtn::CreateInstance();
  const ItemPtr gear =
      Item({.type = "FunGear", .count = 12, .data = "", .tableID = "69999", .level = 2, .uuid = "69999"});
  // The 12 held already include the 7 just granted, so the card shows 12 - 7 = 5 of the 10 needed.
  // As 5 is short of 10, the level-up mark stays off.
  UICommon_Utility::FreshBattleGearBtn(card, gear, true, {UserItemData_Utility::CreateItem("69999", "FunGear", 7)});
  EXPECT_EQ(card->m_countText->Text(), "5/10");
  EXPECT_EQ(card->m_isLvUp->Index(), 0);

  gear->level = 30;
  UICommon_Utility::FreshBattleGearBtn(card, gear);
  EXPECT_EQ(card->m_countText->Text(), "MAX");
}

TEST_F(CommonHelpersTest, AChestSparklesOnceAndOnlyWhileItsScreenIsThere) {
  const Ptr<ui::Component> screen = ui::Widget::Make<ui::Component>();
  const Ptr<ui::Component> chest = ui::Widget::Make<ui::Component>();
  ui::Root::Instance().AddChild(screen);
  screen->AddChild(chest);
  UI_Utility::Effect_Chest1(chest, screen);
  // A second call on the same chest, even with other options, must not stack another effect: after
  // it the chest still has a single child, which holds the sparkles.
  UI_Utility::Effect_Chest1(chest, screen, {.spawnCount = {3, 1}, .spawnInterval = {0, 0}});
  Wait(2);
  ASSERT_EQ(chest->ChildCount(), 1);
  EXPECT_GT(Cast<ui::Component>(chest->ChildAt(0))->ChildCount(), 0);

  // Nothing stops the effect by hand. It has to notice that its screen has left the root, remove
  // its layer from the chest and leave no tween running on widgets that are gone.
  screen->RemoveFromParent();
  Wait(0.2);
  EXPECT_EQ(chest->ChildCount(), 0);
  EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(CommonHelpersTest, TheJoystickStopsAtItsRangeOrFollowsTheFinger) {
  const Ptr<UI_JoyInput> view = UI_JoyInput::CreateInstance();
  const Vec2 rest = view->m_JoyBg->Position();
  // A reference, so each check below reads the input as it is at that moment. `rest` is a copy and
  // keeps the position from before the first touch.
  const Vec2& direction = InputModule::Instance()->GetPlayerInput(0).dir;
  JoyUIComponent joystick;
  joystick.Init(view);
  joystick.OnStart({0, 0});
  joystick.OnMove({0, 100});
  // The finger is 100 away but the knob stops at 60. Screen y grows downwards while the
  // direction's y grows upwards, so a pull down reads as (0, -1).
  EXPECT_EQ(view->m_Joy->Position() - rest, Vec2(0, 60));
  EXPECT_EQ(direction, Vec2(0, -1));

  joystick.usefollowFinger = true;
  joystick.OnMove({100, 0});
  // When following, the base moves by what exceeds the range: 100 - 60 = 40, towards the finger.
  EXPECT_EQ(view->m_JoyBg->Position() - rest, Vec2(40, 0));
  joystick.OnEnd();
  EXPECT_EQ(direction, Vec2(0, 0));
}

TEST_F(CommonHelpersTest, AHoldButtonFollowsTheFingerThatPressedIt) {
  const Ptr<ui::Component> widget = ui::Widget::Make<ui::Component>();
  widget->SetSize(100, 100);
  ui::Root::Instance().AddChild(widget);
  std::string heard;
  ButtonUIComponent button;
  button.Init(widget);
  button.onDown = [&] { heard += "down "; };
  button.onUp = [&] { heard += "up"; };
  // The step delivers the posted event before the button's own update looks at it, so the order of
  // the two matters.
  const auto touch = [&](TouchPhase phase, int finger, Vec2 position) {
    Input::Post(PointerEvent{phase, finger, position});
    Step();
    button.Update();
  };

  // The widget covers 0 to 100, so (50, 50) is inside and (300, 300) outside. Finger 1 presses
  // outside and lifts inside, which must not count as a release. Finger 2 made the press, so its
  // lift counts even outside the widget.
  touch(TouchPhase::Began, 1, {300, 300});
  touch(TouchPhase::Began, 2, {50, 50});
  touch(TouchPhase::Ended, 1, {50, 50});
  EXPECT_EQ(heard, "down ");
  touch(TouchPhase::Ended, 2, {300, 300});
  EXPECT_EQ(heard, "down up");
}

TEST_F(CommonHelpersTest, ANewUnitIsIntroducedOnceUnlessTheTutorialHoldsItBack) {
  FormatioRoleData piece;
  piece.creatID = "19999";
  // The flag holds back one call and is used up by it: the second call shows the screen without
  // the flag being cleared here. The held-back call must not mark the unit as used, or it would
  // never be introduced.
  UI_MainGUtility::guideBanOneNewGearUI = true;
  UI_MainGUtility::ShowNewGearUI(&piece);
  EXPECT_FALSE(ShownUI<ShowGetNewHeroUI>());
  EXPECT_FALSE(UserData_Utility::IsUseGear("19999"));

  UI_MainGUtility::ShowNewGearUI(&piece);
  ASSERT_TRUE(ShownUI<ShowGetNewHeroUI>());
  EXPECT_TRUE(UserData_Utility::IsUseGear("19999"));
  // The hero is the player's own: the card says it fights for the first time, not that it is new.
  EXPECT_EQ(ShownUI<ShowGetNewHeroUI>()->view->m_Tittle->Text(), Lz().GetText("ShowGetNewHeroUI_InBattle"));
  HideUI<ShowGetNewHeroUI>();
  UI_MainGUtility::ShowNewGearUI(&piece);
  EXPECT_FALSE(ShownUI<ShowGetNewHeroUI>());
}

TEST_F(CommonHelpersTest, TheBoostButtonCountsDownToTheLastBoostToEnd) {
  const int64_t now = MyTime::SystemTime();
  // `l` holds the moment a boost ends. The later of the two wins: 5000 seconds are 3600 + 23 * 60
  // + 20, or 01:23:20.
  SetUserKVData({.key = "CoinsBuff", .l = now + 1000});
  SetUserKVData({.key = "HPBuff", .l = now + 5000});
  const Ptr<UI_TimeLimitedBuffBtn> button = UI_TimeLimitedBuffBtn::CreateInstance();
  button->m_isVip->SetIndex(0);
  button->m_c1_BuffType->SetIndex(1);
  UI_MainGUtility::RefreshTimeLimiteTime(button);
  EXPECT_EQ(button->m_timeTp->Text(), "01:23:20");
  EXPECT_EQ(button->m_timeTp1->Text(), "01:23:20");
}

TEST_F(CommonHelpersTest, AHolidaysFirstDayIsDayOne) {
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "Holiday1OpenRule", "F1": 0, "F5": "2027|1|1"}])");
  const int64_t start = Timestamp_Utility::DateToUnixSeconds(2027, 1, 1, 0, 0, 0);
  // The day is the number of whole days since the start, plus one. 86399 seconds in is still day 1
  // and 86400 begins day 2, while one second before the start gives 0, meaning not open.
  const std::pair<int64_t, int> cases[] = {{start - 1, 0}, {start, 1}, {start + 86399, 1}, {start + 86400, 2}};
  for (const auto& [now, day] : cases) {
    MyTime::SetSystemTime(now);
    EXPECT_EQ(UICommon_Utility::GetTimeActivityOpenDays("Holiday1OpenRule"), day) << now - start;
  }
}

TEST_F(CommonHelpersTest, AHerosSkillsComeWithItsRarityAndLevelOrByCount) {
  // With -1, the level and rarity decide: 1999925 is there at level 30 but not at 24, and rarity 1
  // drops both it and the RareUp skill. 1999905 is also passed in by the caller, so it stays in
  // each case and is listed once, at the end.
  PatchRows<RogueDataHandler>(R"([{"ID": "1999901", "Type": "RareUp", "Target": "19999"},
    {"ID": "1999925", "Type": "HeroUpGrade", "Target": "19999"},
    {"ID": "1999905", "Type": "HeroUpGrade", "Target": "19999"}])");
  const auto ids = [](int level, int rare, int forceSkillNum) {
    return UI_MainGUtility::SetHeroSkillRogueText("19999", {"1999905"}, level, rare, forceSkillNum).ids;
  };
  EXPECT_THAT(ids(30, 3, -1), testing::ElementsAre("1999901", "1999925", "1999905"));
  EXPECT_THAT(ids(24, 3, -1), testing::ElementsAre("1999901", "1999905"));
  EXPECT_THAT(ids(30, 1, -1), testing::ElementsAre("1999905"));
  // A count of 0 or more replaces the level and rarity rules: 0 leaves just the skill passed in,
  // and 1 below yields a single text.
  EXPECT_THAT(ids(30, 3, 0), testing::ElementsAre("1999905"));
  EXPECT_THAT(UI_MainGUtility::SetHeroSkillRogueText("19999", {}, 30, 3, 1).texts,
              testing::ElementsAre("            "));
}
