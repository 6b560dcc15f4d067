/*
 * Draws the endless page from the player's data and guards the two ways on from it, re-rolling the
 * offer and starting a run. OnLoad wires the taps; RefreshCurrentView, run on each show, redraws
 * the season, the runs left, the enemies, the boosted heroes and the cards. Update compares the
 * drawn season with the current one and redraws the page when they differ; besides that it keeps
 * the fund's red dot and the count-down up to date.
 */
#include "ui/screens/lobby/endless/EndlessUI.h"

#include <fmt/format.h>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/modes/EcsGameStarter.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "ui/screens/lobby/buffs/DailyBuffUI.h"
#include "ui/screens/lobby/endless/EndlessRefUI.h"
#include "ui/screens/lobby/endless/EndlessRuleUI.h"
#include "ui/screens/lobby/endless/EndlessSeasonUI.h"
#include "ui/screens/lobby/endless/OfferSlots.h"
#include "ui/screens/lobby/endless/SeasonBadge.h"
#include "ui/screens/lobby/home/BuffHeroButton.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "views/UI_EndlessUI.h"

REGISTER_SCREEN(EndlessUI);

using namespace UserEndlessData_Utility;

namespace {

std::string InColor(std::string_view color, std::string_view text) {
  return fmt::format("[color={}]{}[/color]", color, text);
}

// With SVIP active the number has a colour of its own, nested inside the line's colour; without it
// one colour covers the whole line.
std::string ExtraRunsLine() {
  const std::string runs = ToText(ToInt(GameRule("SVIPEndlessMode").F1));
  if (!UserVipData_Utility::IsSVipActive()) return InColor("#e07e7c", Lz().GetTextByParam("EndlessUI_027", {runs}));
  return InColor("#FFE657", Lz().GetTextByParam("EndlessUI_026", {InColor("#5BE478", runs)}));
}

bool OwnsFullOffer(std::string_view itemType) {
  return Count(UserItemData_Utility::GetItemsByType(itemType)) >= kOfferSize;
}

}  // namespace

void EndlessUI::OnLoad() {
  PopIn();
  const Ref<UI_EndlessPanel> panel = view->m_obj_Panel;
  OfferSlots::Of(*panel).DescribeOnPress(view->m_obj_Info, panel->m_obj_HeroPos, panel->m_obj_FunGearPos);
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Hide(); });
  panel->m_n58->onClick.Set(whileLoaded, [panel] { panel->m_n55->SetVisible(!panel->m_n55->IsVisible()); });
  OnClick(panel->m_btn_Fun, [] {
    if (const Ptr<AllFundUI> funds = ShowUI<AllFundUI>()) funds->Init(AllFundUI::kEndlessFund);
  });
  OnClick(panel->m_btn_AwardInfo, [] { ShowUI<EndlessRuleUI>(); });
  OnClick(panel->m_btn_DailyBuff, [] { ShowUI<DailyBuffUI>(); });
  OnClick(panel->m_btn_refresh, [this] { OpenReroll(); });
  OnClick(panel->m_btn_Start, [this] { StartRun(); });
}

void EndlessUI::RefreshCurrentView() {
  // A refresh may be asked for while the page has no view, and the steps below read the view
  // without a check.
  if (!view) return;
  ShowSeason();
  ShowChallenges();
  InitShowEnemy();
  InitDailyBuffHeroBtn(view->m_obj_Panel->m_btn_DailyBuff);
  Refresh();
}

void EndlessUI::Refresh() {
  const OfferSlots slots = OfferSlots::Of(*view->m_obj_Panel);
  slots.ShowOffer();
  for (const auto& slot : slots.heroes) slot->m_overAnim->Play();
  for (const auto& slot : slots.gears) slot->m_overAnim->Play();
}

void EndlessUI::ShowSeason() {
  const UI_EndlessPanel& panel = *view->m_obj_Panel;
  // Update compares this number with the current season in each frame. If it were not stored here,
  // a season change would redraw the page every frame.
  endlessSeason = GetEndlessSeasonIndex();
  // Two looks take turns by parity: season 4 gives page 1, season 5 gives page 0.
  panel.m_c1_EndTop->SetIndex(endlessSeason % 2 == 0);
  panel.m_img_S->SetUrl(SeasonBadge(endlessSeason));
  panel.m_txt_grade->SetText(ToText(GetEndlessMaxWave()));
  panel.m_txt_Nowgrade->SetText(ToText(GetEndlessSeasonMaxWave()));
  UpdateText();
}

void EndlessUI::ShowChallenges() {
  const UI_EndlessPanel& panel = *view->m_obj_Panel;
  const int left = GetEndlessData().endlesschallenge;
  // Page 1 stands for no runs left. The refusal itself is made in OpenReroll and StartRun, when
  // the button is tapped.
  panel.m_btn_refresh->m_c1_state->SetIndex(left < 1);
  panel.m_btn_Start->m_c1_state_->SetIndex(left < 1);
  panel.m_txt_Number->SetText(Lz().GetText("EndlessUI_024") + (left < 1 ? "0" : InColor("#76EB7B", ToText(left))));
  panel.m_txt_SVIP->SetText(ExtraRunsLine());
}

void EndlessUI::InitShowEnemy() {
  const std::array slots{view->m_obj_Panel->m_obj_EnemyOne, view->m_obj_Panel->m_obj_EnemyTwo};
  const std::vector<std::string>& occupations = GetEndlessEnemy();
  for (int index = 0; index < Count(slots); ++index) {
    // With one enemy in the list the second slot is hidden, and the loop skips it before reading
    // past the end of the list.
    slots[index]->SetVisible(HasIndex(occupations, index));
    if (!HasIndex(occupations, index)) continue;
    slots[index]->m_img_Type->m_cType->SetPage(occupations[index]);
    slots[index]->m_txt_enemyType->SetText(Lz().GetText("Occupation_" + occupations[index]));
  }
}

void EndlessUI::UpdateText() {
  // The next second is counted from here, also when ShowSeason makes the call, so Update does not
  // rewrite the text right after a redraw.
  updateTime = 0;
  const std::string left = UICommon_Utility::GetTimeActivityColorRemainingTimeString(
      GetEndlessSeasonEndTime().ToSeconds(), /*daily=*/1, "#ffffff", "#FE3351");
  view->m_obj_Panel->m_txt_CountDown->SetText(ReplaceAll(Lz().GetText("AlIFunUI_003"), "[F1]", left));
}

void EndlessUI::Update() {
  if (endlessSeason != GetEndlessSeasonIndex()) RefreshCurrentView();
  view->m_obj_Panel->m_btn_Fun->m_obj_Red->SetVisible(UserFundData_Utility::IsShowEndVipUIRedPoint(0));
  updateTime += Time::Delta();
  if (updateTime >= 1) UpdateText();
}

void EndlessUI::OpenReroll() {
  if (!GetEndlessChallengeRefresh()) return UI_Utility::ShowTip(Lz().GetText("EndlessUI_022"));
  // Refuses only when both kinds are short: a player with 4 gears and 2 heroes can still open the
  // re-roll screen. StartRun is stricter and wants a full offer of both kinds.
  if (!OwnsFullOffer(UserItemType::FunGear) && !OwnsFullOffer(UserItemType::Hero))
    return UI_Utility::ShowTip(Lz().GetText("EndlessUI_021"));
  ShowUI<EndlessRefUI>();
}

void EndlessUI::StartRun() {
  if (Count(GetEndlessGear()) != kOfferSize || Count(GetEndlessHero()) != kOfferSize)
    return UI_Utility::ShowTip(Lz().GetText("EndlessUI_021"));
  if (!GetEndlessChallengeRefresh()) return UI_Utility::ShowTip(Lz().GetText("EndlessUI_022"));
  // The lobby announces a new season only over its main page. A run started before that announcement would pay
  // into the ended season, whose pass points and best wave go when the announcement is confirmed.
  if (IsShowEndlessSeasonUI()) {
    // This tap is spent on the announcement. The run is not started afterwards, so the player has
    // to tap start again.
    ShowUI<EndlessSeasonUI>();
    return;
  }
  Hide();
  EcsGameStarter::StartinftGame();
  // Stands after all the early returns, so that a tap which starts no run leaves this value as it
  // was.
  SetEndlessChallengeRefresh(0);
}
