/*
 * Ties the buttons of the panel to their actions, once, while the screen loads. OnLoad calls the
 * Bind functions group by group, and they all hand their commands to Bind. Most commands only pass
 * on to GMProgress, GMBattle or GMSaves, while a few edit the save or the settings on the spot.
 * Text fields are read at the tap, not at load, so a command works on what stands in the field at
 * that moment.
 */
#include "ui/screens/profile/debug/GMUI.h"

#include "config/ConfigModule.h"
#include "ecs/modes/EcsGameStarter.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/KernelContr.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "services/analytics/SimTrackUtility.h"
#include "ui/screens/profile/debug/GMBattle.h"
#include "ui/screens/profile/debug/GMProgress.h"
#include "ui/screens/profile/debug/GMSaves.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"
#include "views/UI_GMUI.h"

REGISTER_SCREEN(GMUI);

void GMUI::OnLoad() {
  Bind(view->m_closeGmbtn, [this] { Hide(); });
  BindGrants();
  BindCollections();
  BindProgress();
  BindBattle();
  BindSaves();
  BindTools();
  BindSwitches();
  BindHudToggles();
  BindLanguages();
}

// The command is taken by value and moved into the button, so whatever a lambda captured outlives
// the Bind function that made it.
void GMUI::Bind(Ptr<ui::Widget> button, Action command) { button->onClick.Set(this, std::move(command)); }

void GMUI::BindGrants() {
  using namespace GMProgress;
  Bind(view->m_AddCoinBtn, [] { Grant({"Coin_10000"}); });
  Bind(view->m_AddGemBtn, [] { Grant({"Gem_5000"}); });
  // A reward key is a name, an underscore and an amount; this one comes out as Energy_100.
  Bind(view->m_AddTLBtn, [] { Grant({"Energy_" + ToText(100)}); });
  Bind(view->m_AddGearCouponBtn, [] { GrantAndShow({"GearCoupon_50"}); });
  Bind(view->m_AddCBBtn, [] { GrantAndShow({"CastleStone_10000"}); });
  Bind(view->m_AddWallStoneBtn, [] { GrantAndShow({"WallStone_10000"}); });
  Bind(view->m_btn_gmSticker, [] {
    GrantAndShow({"StickerPack0_1", "StickerPack1_1", "StickerPack2_1", "StickerPack3_1"});
  });
  // Takes a list typed with commas and drops empty pieces: "Coin_5,,Gem_2" gives two keys.
  Bind(view->m_rwBtn, [this] { GrantAndShow(SplitNonEmpty(view->m_rwText->Text(), ',')); });
}

void GMUI::BindCollections() {
  using namespace GMProgress;
  Bind(view->m_btn_gmSkinCastle, Test_AddCastleSkin);
  // Runs the same function as the next button; only the argument differs, 1 here and kPlenty
  // there.
  Bind(view->m_UnlockAllFunGearBtn, [] { GrantEveryGear(1); });
  Bind(view->m_AddFunGearCardBtn, [] { GrantEveryGear(kPlenty); });
  Bind(view->m_UnlockAllHeroBtn, UnlockHeroesAndKings);
  Bind(view->m_AddKingCarAndHeroCardBtn, GrantHeroCards);
  Bind(view->m_AddKingPAndHeroPBtn, GrantHeroSplinters);
  Bind(view->m_AddHeroLevelStartBtn, MaxOutHeroesAndKings);
  Bind(view->m_AddFunGearLevelBtn, MaxOutGears);
  Bind(view->m_btn_Test_Archive, Test_ArchiveUI);
  Bind(view->m_test1, MasterOneMonster);
}

void GMUI::BindProgress() {
  Bind(view->m_AddCBLevelBtn, GMProgress::MaxOutCastle);
  // Raises the level field by one for each tap and touches nothing else in the save.
  Bind(view->m_AddPlayerLevel, [] { EditUserDoc().userExpLevel.level += 1; });
  Bind(view->m_AddInftCount, [] { EditUserDoc().endlessData->endlesschallenge += 10; });
  Bind(view->m_AddMNBtn, [] { UserVipData_Utility::VipRechargeStatistics(20); });
  Bind(view->m_jumpBtn, [this] { GMProgress::JumpToStage(view->m_levelText->Text()); });
  Bind(view->m_JumpGuideBtn, [] {
    // Has to come before the restart, so that the flag is already set when the game starts again.
    EditUserDoc().banGuide = true;
    KernelContr::Restart();
  });
}

void GMUI::BindBattle() {
  using namespace GMBattle;
  // An empty optional leaves the caption as it is. The click handlers below capture this lambda by
  // copy, because the local one is gone once BindBattle returns.
  const auto showSpeed = [this](std::optional<float> speed) {
    if (speed) view->m_AddSpeedBtn->SetText("加速x" + ToText(*speed));
  };
  // The speed may have been changed before the panel opened, so the first caption comes from the
  // live value.
  showSpeed(MyTime::updateTime);
  Bind(view->m_AddSpeedBtn, [showSpeed] { showSpeed(SpeedUp()); });
  Bind(view->m_dfSpeedBtn, [showSpeed] { showSpeed(ResetSpeed()); });
  Bind(view->m_Win, Win);
  // Same call as the button below, with 1,000,000 coins instead of 10.
  Bind(view->m_AllHeroAndKingMaxLvBtn, [] { AddCoins(1'000'000); });
  Bind(view->m_AddInGameCoinBtn, [] { AddCoins(10); });
  Bind(view->m_manpower, LiftManpowerLimit);
  Bind(view->m_toWaveBtn, [this] { JumpToWave(view->m_toWaveText->Text()); });
  // The assignment inside the call keeps the text in a member as well as passing it on; the end of
  // this function puts it back into the field on the next load of the same object.
  Bind(view->m_startEnemySetBtn, [this] { AddEnemies(enemysSave = view->m_startEnemysText->Text()); });
  Bind(view->m_reSetGearBtn, [this] { ForceOffer(gearsSave = view->m_startGearText->Text()); });
  // This button and the next read the same text field, once as gears to preset and once as a
  // purchase mode.
  Bind(view->m_reSetFunGearBtn, [this] { PresetGears(view->m_starFuntGearText->Text()); });
  Bind(view->m_SetFunGearBtn, [this] { SetPurchaseMode(view->m_starFuntGearText->Text()); });
  Bind(view->m_inftBtn, EcsGameStarter::StarOnOGame);
  view->m_startEnemysText->SetText(enemysSave);
  view->m_startGearText->SetText(gearsSave);
}

void GMUI::BindSaves() {
  FreshAiList();
  Bind(view->m_SaveUserDataBtn, [this] {
    // The snapshot comes first, so that the refreshed list already holds it.
    GMSaves::TakeSnapshot();
    FreshAiList();
  });
  Bind(view->m_loadUserDataBtn, [this] {
    const ui::ComboBox& list = *view->m_saveList;
    // Without a valid selection, as with an empty list, the tap does nothing.
    if (HasIndex(list.Items(), list.SelectedIndex())) GMSaves::LoadSnapshot(list.Items()[list.SelectedIndex()]);
  });
  // Export and import share one text box, so exporting overwrites whatever was pasted there.
  Bind(view->m_ExportPlayersData, [this] { view->m_playerDataText->SetText(GMSaves::Export()); });
  Bind(view->m_IntoPlayersData, [this] { GMSaves::Import(view->m_playerDataText->Text()); });
  Bind(view->m_clearDataBtn, GMSaves::Clear);
}

void GMUI::FreshAiList() {
  // Without snapshots the list keeps the items it had.
  if (auto names = GMSaves::Snapshots(); !names.empty()) view->m_saveList->SetItems(std::move(names));
}

void GMUI::BindTools() {
  Bind(view->m_FreeAdBtn, [] {
    Settings().noAd = true;
    UI_Utility::ShowTip("免广告开启");
  });
  Bind(view->m_test2, [] {
    // Both clocks go through this one conversion, so a gap between the two times shown is a gap
    // between the clocks and not between time zones.
    const auto local = [](int64_t utc) { return Date::Format(Date::UtcToLocal(utc), "%Y-%m-%d %H:%M:%S"); };
    UI_Utility::ShowTip("获取时间本地时间:" + local(Time::WallClock()) + " \n 游戏时间：" +
                        local(MyTime::SystemTime()));
  });
  Bind(view->m_test3, [] {
    // Both numbers come from this single reading, so they differ by the local time zone's offset
    // alone.
    const auto now = static_cast<int64_t>(Time::WallClock());
    UI_Utility::ShowTip("获取时间本地时间11:" + ToText(Date::UtcToLocal(now)) + " \n 游戏时间11：" + ToText(now));
  });
  Bind(view->m_simtrackExpoBtn, [this] {
    // Made once, so that the text shown and the text copied are the same.
    const std::string report = SimTrackUtility::ExpotTxt();
    view->m_expoText->SetText(report);
    SimTrackUtility::CopyToClipboard(report);
  });
  Bind(view->m_popUpBtn,
       [this] { ShowUI<SpecialPacksUI>()->SetGiftBgaType(1, view->m_popUpText->Text(), false, "", false); });
}
