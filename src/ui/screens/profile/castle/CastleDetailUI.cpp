/*
 * Runs the castle's upgrade page, where RaiseWall and RaiseCastle spend stones and raise a level.
 * Both check the price, change the save, book the cost through BookUpgrade and then redraw with
 * RendererFresh; the castle's redraw waits inside the PlayCastleRise routine. shownLevel,
 * oldCombatValue and oldCombatAll remember what the page last showed, so a redraw can present the
 * difference as a gain. The milestone list is built from the castle level table, one cell for each
 * step between two levels.
 */
#include "ui/screens/profile/castle/CastleDetailUI.h"

#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/profile/announcements/CombatEffectUI.h"
#include "ui/screens/profile/castle/CastleTabBgUI.h"
#include "ui/screens/profile/castle/CastleTabUI.h"
#include "views/UI_CastleDUnit.h"
#include "views/UI_CastleDUnitU.h"
#include "views/UI_CastleDetailUI.h"
#include "views/UI_CombatEffectUI.h"

REGISTER_SCREEN(CastleDetailUI);

namespace {

using namespace UserCastleData_Utility;

// The default argument is evaluated at each call, so CastleRow() follows the castle level as it
// changes. The level must have a row, because the result is dereferenced.
const CastleLvUpData& CastleRow(int level = CastleLevel()) {
  return *CastleLvUpDataHandler::Instance().GetByLevel(level);
}
bool IsWallAtCap() { return CastleHpLevel() >= CastleRow().HpLevelMax; }
bool IsWallAtTop() { return CastleHpLevel() >= CastleLvUpDataHandler::Instance().GetMaxLevel(); }
// The price is in the row of the wall's current level, so it changes as soon as the wall is
// raised.
int WallPrice() { return CastleHpLvDataHandler::Instance().GetByLevel(CastleHpLevel())->BreakOutNeedCard; }

// One value that castle levels improve. The member pointer lets the same entry read its column
// from any row, which is how ListGains and ShowGains compare two levels.
struct CastleGain {
  const char* page;
  const char* nameKey;
  int CastleLvUpData::*value;
  const char* unit;
};

// The order must match the panels in ShowGains, which walks both side by side.
constexpr CastleGain kCastleGains[] = {{"coin", "CastleDetailUI_002", &CastleLvUpData::StarCoin, ""},
                                       {"power", "CastleDetailUI_003", &CastleLvUpData::Impetus, "%"},
                                       {"manpower", "CastleDetailUI_006", &CastleLvUpData::Population, ""}};

/// What rising from this level to the next brings.
void ListGains(ui::List& list, const CastleLvUpData& row, bool isReached) {
  // Needs a row above this one, which MilestoneCount ensures by leaving out the last. Values of
  // 100 and 130 give "+30"; a value that does not grow gets no line.
  std::vector<std::pair<const char*, std::string>> lines;
  for (const CastleGain& gain : kCastleGains) {
    const int increase = CastleRow(row.Level + 1).*gain.value - row.*gain.value;
    if (increase <= 0) continue;
    lines.emplace_back(gain.page,
                       fmt::format("{} [color=#8BE04E]+{}{}[/color]", Lz().GetText(gain.nameKey), increase, gain.unit));
  }
  // The lines are captured by value because the list keeps the renderer after this call returns.
  list.SetRenderer<UI_CastleDUnitU>([lines, isReached](int index, Ptr<UI_CastleDUnitU> line) {
    line->m_cMode->SetPage(lines.at(index).first);
    line->m_info->SetText(lines.at(index).second);
    line->m_cUnlock->SetIndex(!isReached);
  });
  list.SetItemCount(Count(lines));
}

// A milestone is the step from one castle level to the next, so ten rows make nine milestones.
int MilestoneCount() { return Count(CastleLvUpDataHandler::Instance().GetDatas()) - 1; }

struct WallProgress {
  int milestone = 0;
  float fill = 0;
};

/// The first milestone whose wall level is not passed yet, and how far the wall has come since the one before.
WallProgress ProgressToNextMilestone() {
  const int wall = CastleHpLevel();
  for (int index = 0; index < MilestoneCount(); ++index) {
    const int cap = CastleRow(index + 1).HpLevelMax;
    // A wall standing exactly at a cap still belongs to that milestone, with a full bar. With caps
    // of 10 and 20, wall level 10 gives index 0 and (10 - 1) / (10 - 1) = 1, and level 14 gives
    // index 1 and 4 / 10 = 0.4.
    if (cap < wall) continue;
    const int start = index == 0 ? 1 : CastleRow(index).HpLevelMax;
    return {index, cap > start ? static_cast<float>(wall - start) / static_cast<float>(cap - start) : 1};
  }
  // Past the last milestone the result is index 0 with no fill, so no cell draws a bar.
  return {};
}

/// Only the milestone ahead that the wall is on its way to shows its part of the road.
void FillCastleMilestone(int index, Ptr<UI_CastleDUnit> cell) {
  const CastleLvUpData& row = CastleRow(index + 1);
  // List index 0 stands for castle level 1. A milestone counts as reached once the castle has left
  // its level: at castle level 3, those of levels 1 and 2.
  const bool isReached = row.Level < CastleLevel();
  const WallProgress progress = ProgressToNextMilestone();
  // While the wall still stands at the cap of a castle level already left, its milestone is
  // reached and shows no fill, and the next one shows none until the wall rises.
  const float fill = !isReached && index == progress.milestone ? progress.fill : 0;
  cell->m_cUnlock->SetIndex(!isReached);
  cell->m_lvtext1->SetText(Lz().GetTextByParam("Common_032", {ToText(row.HpLevelMax)}));
  UnitLooks::ColorMilestoneLevel(*cell->m_lvtext1, isReached || fill > 0);
  cell->m_bar->SetFillAmount(fill);

  // F5 lists castle levels separated by commas, and a level's place in it is its wall form. In
  // "1,5,10" level 5 has place 1 and gets page 2. The first place and levels not in the list both
  // get page 0, without an icon.
  const int form = IndexOf(Split(GameRule("WallForm").F5, ','), ToText(row.Level));
  cell->m_cWallForm->SetIndex(form > 0 ? form + 1 : 0);
  if (form > 0)
    cell->m_wallIcon->SetUrl(ResPath::GetItem_Wall(GetCastleSkinWallIconName(UserDoc().castle.useSkinID, form, false)));
  ListGains(*cell->m_minList, row, isReached);
}

// Shared by both upgrades. The caller raises the level first and passes the price it read before
// that. The combat value is updated here so that the following RendererFresh can show the change.
void BookUpgrade(std::string_view stones, int price, std::string_view trackingId) {
  UserItemData_Utility::ReduceUserItemCount(stones, price);
  UserKingData_Utility::UpdateAllCombatValue();
  UserTaskData_Utility::AddTaskTrackingID(trackingId, 1);
  TrackSdkUtility::castle();
}

}  // namespace

void CastleDetailUI::OnLoad() {
  // These starting values must be set before the first RendererFresh; otherwise opening the page
  // would present the whole value as a fresh gain.
  shownLevel = CastleLevel();
  oldCombatValue = UserKingData_Utility::CastleCombatValue();
  oldCombatAll = GameKnowledgeData::allCombatValue;
  OnClick(view->m_lvUpBtn, [this] { RaiseWall(); });
  OnClick(view->m_rareUpBtn, [this] { RaiseCastle(); });
  for (const auto& [icon, stones] :
       {std::pair<Ptr<ui::Loader>, const char*>(view->m_castleMIcon, UserItemType::CastleStone),
        std::pair<Ptr<ui::Loader>, const char*>(view->m_wallMIcon, UserItemType::WallStone)}) {
    OnClick(icon, [icon, stones] {
      UICommon_Utility::ShowBubbleInfo(UnitLooks::BubblePoint(*icon), Lz().GetText_Item_Info(stones));
    });
  }
  // The renderer has to be in place before RendererFresh sets the item count.
  view->m_unitList->SetRenderer<UI_CastleDUnit>(FillCastleMilestone);
  RendererFresh();
}

// Marks this page's tab however the page was opened. ShowPage does not show a page again that is
// already shown.
void CastleDetailUI::OnShow() { ShowUI<CastleTabUI>()->ShowPage(CastleTabUI::kUpgradePage); }

void CastleDetailUI::OnUnLoad() {
  // Leaving in the middle of the rise would skip the routine's ending, so its looping sound is
  // stopped and the music resumed here. Without a running rise the audio is left alone.
  if (!castleRise.IsRunning()) return;
  castleRise.Stop();
  AudioModule::Instance()->StopAll();
  AudioModule::Instance()->ContinueMusic();
}

// ShowGains and ShowCombatValue replace the remembered values as they draw, so a gain is presented
// once and a second call shows none.
void CastleDetailUI::RendererFresh() {
  view->m_castleIcon->SetUrl(ResPath::GetItem_Wall(GetUseCastleSkinWallIcon()));
  view->m_hpText->SetText(ToText(GetCastleHp()));
  view->m_levelAdapt->m_castleLevel->SetText(Lz().GetTextByParam("Common_032", {ToText(CastleHpLevel())}));
  view->m_cLvorRare->SetIndex(IsWallAtCap());
  view->m_cMaxLevel->SetIndex(IsWallAtTop());
  ShowGains();
  ShowPrice();
  ShowMilestones();
  ShowCombatValue();
  if (const Ptr<CastleTabBgUI> backdrop = ShownUI<CastleTabBgUI>()) backdrop->RendererFresh();
}

void CastleDetailUI::ShowGains() {
  // exchange hands out the level shown so far and stores the new one. If the coin value goes from
  // 100 to 130, the panel reads "+130" and its effect "+30".
  const CastleLvUpData& before = CastleRow(std::exchange(shownLevel, CastleLevel()));
  const CastleGain* gain = kCastleGains;
  for (const Ptr<UI_CastleDGain> panel : {view->m_coinGain, view->m_powerGain, view->m_manpowerGain}) {
    const int value = CastleRow().*gain->value;
    panel->m_info->SetText(Lz().GetText(gain->nameKey));
    // What the castle adds: a battle's manpower, say, also counts the king's and the stage's.
    panel->m_addValueText->SetText(fmt::format("+{}{}", value, gain->unit));
    if (value > before.*gain->value) {
      panel->m_upEffect->m_upText->SetText(fmt::format("+{}{}", value - before.*gain->value, gain->unit));
      panel->m_upEffect->m_tAnim->Play();
    }
    ++gain;
  }
}

void CastleDetailUI::ShowPrice() {
  const int held =
      UserItemData_Utility::GetItemCount(IsWallAtCap() ? UserItemType::CastleStone : UserItemType::WallStone);
  // At the cap the next step is the castle, so the price and the held count both switch to castle
  // stones.
  view->m_materialText->SetText(
      UnitLooks::HeldOfNeeded(held, IsWallAtCap() ? CastleRow().BreakOutNeedCard : WallPrice(), "#FFFFFF"));

  // The same answer drives the red dot and the grey look. RaiseWall and RaiseCastle make their own
  // checks on a click.
  const bool canRaiseWall = UserHeroData_Utility::IsShowCastleUpHpBtnRedPoin();
  const bool canRaiseCastle = UserHeroData_Utility::IsShowCastleLvUpBtnRedPoin();
  view->m_redPoint_lv->SetVisible(canRaiseWall);
  view->m_lvUpBtn->SetGrey(!canRaiseWall);
  view->m_redPoint_rare->SetVisible(canRaiseCastle);
  view->m_rareUpBtn->SetGrey(!canRaiseCastle);
}

void CastleDetailUI::ShowMilestones() {
  view->m_unitList->SetItemCount(MilestoneCount());
  // Puts the last reached milestone at the start of the list: castle level 5 scrolls to index 3,
  // the cell of level 4. Level 1 would give -1, hence the max.
  view->m_unitList->ScrollToView(std::max(CastleLevel() - 2, 0), /*animated=*/false, /*toStart=*/true);
}

void CastleDetailUI::ShowCombatValue() {
  constexpr float kHalfGap = 50;
  const int value = UserKingData_Utility::CastleCombatValue();
  view->m_combat->m_combatValue->SetText(ToText(value));
  // Redraws that leave the castle's value unchanged open no pop-up, and oldCombatAll also keeps
  // its earlier value.
  if (value == oldCombatValue) return;

  const int all = GameKnowledgeData::allCombatValue;
  const float y = view->m_midLan->Y();
  // The exchanges pass the old numbers and store the new ones in the same step. The two heights
  // lie 50 above and below m_midLan.
  UICommon_Utility::ShowCombatEffectUI(uiName, value, std::exchange(oldCombatValue, value), all,
                                       std::exchange(oldCombatAll, all), y + kHalfGap, y - kHalfGap);
  // The single number here is the castle's own, not a hero's.
  if (const Ptr<CombatEffectUI> popUp = ShownUI<CombatEffectUI>())
    popUp->view->m_combat->m_infoF1->SetText(Lz().GetText("CombatEffectUI_003"));
}

void CastleDetailUI::RaiseWall() {
  // Index 1 is set while the castle rise plays. Raising the wall then would redraw the page before
  // the building is done.
  if (view->m_banBtns->Index() == 1) return;
  if (IsWallAtCap()) return UI_Utility::ShowTip(Lz().GetText("Tip_020"));
  // Must be read before UpCastleHpLv, since afterwards WallPrice gives the price of the next
  // level.
  const int price = WallPrice();
  if (UserItemData_Utility::GetItemCount(UserItemType::WallStone) < price)
    return UI_Utility::ShowTip(Lz().GetText("Tip_010"));

  UpCastleHpLv();
  BookUpgrade(UserItemType::WallStone, price, "UpCastleHP");
  // Cuts off the sounds of the previous press, so that quick upgrades do not pile them up.
  AudioModule::Instance()->StopAllSoundEffect();
  PlaySound(SoundAssetsEnum::LevelUp);
  PlaySound(SoundAssetsEnum::WallLevelUp);
  UnitLooks::ShowEffect(*view->m_effectpoint, "UI_WallLevelUp");
  view->m_LvUpAni->Play();
  RendererFresh();
}

void CastleDetailUI::RaiseCastle() {
  if (view->m_banBtns->Index() == 1 || IsWallAtTop()) return;
  if (!IsWallAtCap()) return UI_Utility::ShowTip(Lz().GetText("Tip_029"));
  // Read before UpCastleLv, because CastleRow() then returns the row of the new level.
  const int price = CastleRow().BreakOutNeedCard;
  if (UserItemData_Utility::GetItemCount(UserItemType::CastleStone) < price)
    return UI_Utility::ShowTip(Lz().GetText("Tip_011"));

  UpCastleLv();
  BookUpgrade(UserItemType::CastleStone, price, "UpCastleLevel");
  // The buttons are free again after three seconds, but the routine runs for six. An earlier rise
  // still in its tail must end here, or it would resume the music in the middle of the new one.
  castleRise.Stop();
  castleRise = StartRoutine(this, PlayCastleRise());
}

/// The page keeps its old values until the building is done. OnUnLoad ends this.
Routine CastleDetailUI::PlayCastleRise() {
  AudioModule& audio = *AudioModule::Instance();
  // Locks both upgrades. The level and the cost are already booked by now, so leaving the page
  // early loses just the show.
  view->m_banBtns->SetIndex(1);
  audio.StopAll();
  audio.Play(ResPathSound::Get(SoundAssetsEnum::WallLevelUp), /*loop=*/true);
  co_await Seconds(2);

  view->m_LvUp2->Play();
  PlaySound(SoundAssetsEnum::EvolveStep1);
  co_await Seconds(1);

  // Ends the looping building sound, which would not stop by itself.
  audio.StopAll();
  PlaySound(SoundAssetsEnum::UseSkill);
  UnitLooks::ShowEffect(*view->m_effectpoint2, "UI_WallLevelUp2");
  // The lock ends together with the redraw, while the last sounds still play.
  view->m_banBtns->SetIndex(0);
  RendererFresh();
  co_await Seconds(1);

  PlaySound(SoundAssetsEnum::WallRareUpOK);
  co_await Seconds(2);
  audio.ContinueMusic();
}
