// The overlay's counter panel: a warning while the board is edited, and a bar during the fight.
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/game/SingleComponent.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/counters/RestraintRelationship.h"
#include "views/UI_InGameRestraintInfoUI.h"
#include "views/UI_RepairLIcon.h"
#include "views/UI_RepairWarningL.h"
#include "views/UI_RestraintInfoBar.h"

namespace {

// Nearly fourteen hours in seconds, so in practice the bar stays open until it is toggled.
constexpr float kUntilClosed = 50000;
// The values are the page indices of m_cBarOrWarn, so their order must match its pages.
enum PanelMode { kBarMode, kWarningMode };

/// A lesson's cut-out shows what it is about, so the warning does not open over it; its button still opens it.
bool MayOpenWarning() { return !ShownUI<GuideUI>(); }

void FillIcons(UI_RepairMinList& strip, const std::vector<std::string>& icons, ResPath::IconFolder folder) {
  // Indexed by the number of icons: up to three keep full size, four give 0.85, five 0.65, and six
  // or more share the last entry, 0.5.
  constexpr std::array kScaleByCount{1.0f, 1.0f, 1.0f, 1.0f, 0.85f, 0.65f, 0.5f};
  // Pages count from 0, so one icon is page 0. The strip needs at least one icon, which holds for
  // each row of GetRestraintRelationship.
  strip.m_cNum->SetIndex(Count(icons) - 1);
  strip.SetScale(Vec2(kScaleByCount[std::min(icons.size(), kScaleByCount.size() - 1)]));
  // The renderer keeps its own copy of the icons, so it does not depend on the caller's vector
  // when a cell is drawn later.
  strip.m_list->SetRenderer<UI_RepairLIcon>(
      [icons, folder](int index, Ptr<UI_RepairLIcon> cell) { cell->m_Icon->SetUrl(folder(icons.at(index))); });
  strip.m_list->SetItemCount(Count(icons));
}

// Serves both the bar and the warning; a Row needs only the strips m_mList1, for the heroes, and
// m_mList2, for the enemies.
template <class Row>
void FillCounterRows(ui::List& list, const std::vector<InGameRestraintInfoData>& rows) {
  list.SetRenderer<Row>([rows](int index, Ptr<Row> row) {
    FillIcons(*row->m_mList1, rows.at(index).targetList, ResPath::GetItem_Hero);
    FillIcons(*row->m_mList2, rows.at(index).beTargetIcon, ResPath::GetItem_Enemy);
  });
  list.SetItemCount(Count(rows));
}

/// The header lies on the wall's face, just above the plates of the wall's health and the coins. So the rows stack
/// upwards from the header, over the field, and the tab that folds them follows the top row.
void SetBarRows(UI_RestraintInfo& panel, const std::vector<InGameRestraintInfoData>& rows) {
  constexpr float kRowHeight = 46;
  FillCounterRows<UI_RestraintInfoBar>(*panel.m_list, rows);
  // Two rows are 92 high, so with the header at 200 the list starts at 108 and ends at the header.
  // With no rows the height is 0 and the list's top falls on the header.
  const float rowsHeight = kRowHeight * static_cast<float>(Count(rows));
  const float rowsTop = panel.m_n15->Y() - rowsHeight;
  panel.m_list->SetY(rowsTop);
  panel.m_list->SetHeight(rowsHeight);
  // Subtracting the tab's own height puts its lower edge at the top of the rows.
  panel.m_n20->SetY(panel.m_n28->Y() + rowsTop - panel.m_n20->Height());
  panel.m_info->SetText(Lz().GetText(rows.empty() ? "NoCounter" : "CounterActive"));
}

/// Sweeps a gleam along the row.
void PlayAni1(UI_RestraintInfoBar& bar) {
  constexpr float kGleamWidth = 60;
  // The end point depends on the row's present width, so it is set before each play: a row 300
  // wide ends the sweep at 240, where the gleam meets the right edge.
  bar.m_Ani1->SetValue("ePos1", {bar.Width() - kGleamWidth, 0});
  bar.m_Ani1->Play();
}

// Keeps what stands before the first underscore, so "wolf_3" and "wolf_5" both give "wolf", which
// is listed once.
std::vector<std::string> EnemiesOf(const LevelEvoData& wave) {
  std::vector<std::string> ids;
  for (const std::string& group : wave.Group) AddUnique(ids, std::string(BeforeFirst(group, '_')));
  return ids;
}

}  // namespace

void InGameRestraintInfoUI::WireCounterPanel() {
  UI_RestraintInfo& panel = *view->m_info;
  OnClick(panel.m_n11, [this] { ToggleCounterPanel(); });
  // The touch area and the tab fire the button's own click, so all three go through
  // ToggleCounterPanel.
  const auto pressToggle = [this] { view->m_info->m_n11->FireClick(); };
  panel.m_touchArea->onTouchBegin.Set(whileLoaded, pressToggle);
  panel.m_n20->onTouchBegin.Set(whileLoaded, pressToggle);
  for (const auto& button : {panel.m_DetailBtn, panel.m_DetailBtn2, panel.m_infoWarn->m_DetailBtn3})
    OnClick(button, [] { UIModule::Instance()->ShowUI("HeroRestrainedUI"); });
  OnClick(panel.m_infoWarn->m_warnCloseBtn, [this] { view->m_info->m_ShowWarn->SetIndex(0); });
  ResetPlay();
}

// In bar mode only the time changes, and UpdateCounterPanel carries it to the view. In warning
// mode the page flips at once, and opening or closing by hand both clear the HUD's request to hide
// the warning.
void InGameRestraintInfoUI::ToggleCounterPanel() {
  UI_RestraintInfo& panel = *view->m_info;
  if (panel.m_cBarOrWarn->Index() == kBarMode) {
    showTime = showTime > 0 ? 0 : kUntilClosed;
    return;
  }
  panel.m_ShowWarn->SetIndex(panel.m_ShowWarn->Index() == 0);
  if (const Ptr<MainInGameUIComponent> hud = SingleComponent<MainInGameUIComponent>())
    hud->triggerHideRestraintWarn = false;
}

void InGameRestraintInfoUI::UpdateCounterPanel() {
  UI_RestraintInfo& panel = *view->m_info;
  if (showTime > 0) showTime -= Time::Delta();
  // The open state is derived from showTime at each update, so code that opens or closes the bar
  // should set the time and not the page.
  panel.m_ShowBar->SetIndex(showTime > 0);
  panel.m_n20->SetVisible(showTime > 0);

  // The countdown crosses zero once, and this return then keeps a warning that the player has
  // closed from being reopened at each update. If a lesson is up at that moment, the warning is
  // not tried again.
  if (warnDelayShowTime <= 0) return;
  warnDelayShowTime -= Time::Delta();
  if (warnDelayShowTime <= 0 && panel.m_cBarOrWarn->Index() == kWarningMode && MayOpenWarning())
    panel.m_ShowWarn->SetIndex(1);
}

void InGameRestraintInfoUI::AddRestraintInfoData(const std::vector<std::string>& enemyIds,
                                                 const FormationComponent& formation) {
  const auto rows = GetRestraintRelationship(enemyIds, formation, /*isWarn=*/false);
  // With nothing to show, the panel and its remaining time stay as they were.
  if (rows.empty()) return;
  showTime = kUntilClosed;
  SetBarRows(*view->m_info, rows);
  // The rows must be filled first, as the gleam plays on the list's present children.
  for (const Ptr<ui::Widget> row : view->m_info->m_list->Children()) {
    PlayAni1(*Cast<UI_RestraintInfoBar>(row));
    PlaySound(SoundAssetsEnum::KZ);
  }
}

// Leaves showTime alone: an open bar stays open, without rows and with the "NoCounter" text.
void InGameRestraintInfoUI::ResetPlay() { SetBarRows(*view->m_info, {}); }

void InGameRestraintInfoUI::AddRestraintWarnInfo(const LevelComponent& level, const FormationComponent& formation) {
  const std::shared_ptr<LevelEvoData> wave = level.nowWaveEvoData();
  if (!wave) return;
  const auto rows = GetRestraintRelationship(EnemiesOf(*wave), formation, /*isWarn=*/true);
  if (rows.empty()) return;

  UI_RestraintInfo& panel = *view->m_info;
  panel.m_infoWarn->m_cHigth->SetIndex(Count(rows) - 1);
  FillCounterRows<UI_RepairWarningL>(*panel.m_infoWarn->m_list, rows);
  // The mode changes even when a lesson keeps the warning shut, so that the button then opens the
  // warning and not the bar.
  panel.m_cBarOrWarn->SetIndex(kWarningMode);
  panel.m_ShowWarn->SetIndex(MayOpenWarning());
  PlaySound(SoundAssetsEnum::GridPickDown);
}
