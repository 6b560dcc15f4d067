/*
 * Draws the current floor as a grid of cells and turns clicks into digs, pick-ups and the move to
 * the next floor. Which cells are dug or hold a waiting find is kept in the player's data; the
 * screen itself remembers the cells whose swing still plays and the rewards of this opening's
 * digs. ClickCell chooses the action by the cell's state, and the actions that change the data end
 * in RefreshView, which redraws from it. A cell with a find goes from closed to opened to cleared.
 */
#include "ui/screens/events/exploration/CycleActivityExplorationUI.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/events/exploration/CycleActivityExplorationAwardUI.h"
#include "ui/screens/events/exploration/CycleActivityExplorationShopUI.h"
#include "views/UI_CycleActivityExplorationUI.h"
#include "views/UI_ExplorationBoxItem.h"

REGISTER_SCREEN(CycleActivityExplorationUI);

namespace {

using namespace UserCycleActivityData_Utility;

// An index outside the list gives a default cell instead of a read past the end.
ExplorationGridCellData CellAt(int index) {
  const std::vector<ExplorationGridCellData> cells = GetExplorationGridCellDataList();
  return HasIndex(cells, index) ? cells[index] : ExplorationGridCellData();
}

bool IsFloorUntouched() {
  return std::ranges::none_of(GetExplorationGridCellDataList(), &ExplorationGridCellData::dug);
}
bool HidesBigPrize(int cell) { return IsExplorationBigPrizeToken(CellAt(cell).reward); }
bool IsWaiting(int cell) { return IsExplorationCellPendingClaim(GetExplorationCurrentFloorIndex(), cell); }
ItemPtr ItemOfKey(std::string_view key) {
  return key.empty() ? nullptr : UserItemData_Utility::CreatUserItemDataByKey(key);
}
// The big prize's cell holds a token and not an item key, so its find comes from the player's
// choice. An empty key gives null, which the callers test for.
ItemPtr FindIn(int cell) {
  return ItemOfKey(HidesBigPrize(cell) ? GetExplorationSelectedBigPrize() : CellAt(cell).reward);
}
// Goes through root coordinates because the item and the view have different origins. For an item
// of 100 by 80 the point converted is (50, 40).
Vec2 CentreIn(const ui::Widget& view, const ui::Widget& item) {
  return view.RootToLocal(item.LocalToRoot(item.Size() / 2.0f));
}

}  // namespace

void CycleActivityExplorationUI::SetUp() {
  // A swing cut short by closing may never erase its cell, and a leftover entry would keep that
  // cell closed and deaf to clicks. Waiting finds survive this clearing, since their marks are in
  // the player's data.
  pendingCellRewardMap.clear();
  cellsBeingDug.clear();
  HideOnClick(view->m_btn_Exit);
  OnClick(view->m_btn_Big, [this] { ClickBigPrize(); });
  OnClick(view->m_btn_Shop, [] { ShowUI<CycleActivityExplorationShopUI>(); });
  OnClick(view->m_btn_ExitHint, [this] {
    // Without this a running timer could hide the hint just after the player opened it.
    hintHiding.Stop();
    view->m_obj_Hint->SetVisible(!view->m_obj_Hint->IsVisible());
  });
  view->m_txt_HintInfo->SetText(
      Lz().GetTextByParam("CycleActivityExplorationUI_013", {Lz().GetText_Item_Name(GetExplorationRecycleItemType())}));
  // Must be set before RefreshView, which calls EverySecond: the raised flag keeps the timed hint
  // from starting, so a hint shown here stays up until it is pressed away.
  hasAutoShowLastDayHint = IsExplorationAllRewardClaimed();
  view->m_obj_Hint->SetVisible(hasAutoShowLastDayHint);
  RefreshView();
}

void CycleActivityExplorationUI::ReportShown() { TrackSdkUtility::exploration_show(openType, ExplorationTurn()); }

void CycleActivityExplorationUI::EverySecond() {
  constexpr float kHintSeconds = 3;
  const PickaxeState pickaxes = GetExplorationPickaxeDisplayState();
  view->m_txt_PropNumber->SetText(CycleActivityExplorationShopUI::PickaxeText());
  view->m_obj_Prop->SetVisible(pickaxes.currentCount < pickaxes.pickaxeCap);
  view->m_txt_PropTime->SetText(Timestamp_Utility::TimeToGs(pickaxes.recoverRemainSeconds, 2));
  view->m_btn_Shop->m_obj_Red->SetVisible(CycleActivityExplorationShopUI::HasFreePack());
  ShowTimeLeft(*view->m_obj_Time->m_txt_Time, "CycleActivityExplorationUI_014", ExplorationSecondsLeft(), "#ffffff");

  // The flag is raised only once the time test has passed, so it is not used up early. With 86401
  // seconds left nothing happens; at 86400 the hint appears, once per opening.
  if (ExplorationSecondsLeft() > kSecondsPerDay || std::exchange(hasAutoShowLastDayHint, true)) return;
  view->m_obj_Hint->SetVisible(true);
  hintHiding = Delay(whileLoaded, kHintSeconds, [this] { view->m_obj_Hint->SetVisible(false); });
}

// The data calls a cell dug as soon as the dig succeeds; the screen holds that back until the
// swing is over.
bool CycleActivityExplorationUI::IsOpened(int cell) const { return CellAt(cell).dug && !cellsBeingDug.contains(cell); }
// An empty cell is never marked as waiting, so it counts as cleared as soon as its swing ends.
bool CycleActivityExplorationUI::IsCleared(int cell) const { return IsOpened(cell) && !IsWaiting(cell); }

bool CycleActivityExplorationUI::IsBigPrizeCleared() const {
  return std::ranges::any_of(GetExplorationGridCellDataList(), [this](const ExplorationGridCellData& cell) {
    return IsExplorationBigPrizeToken(cell.reward) && IsCleared(cell.index);
  });
}

void CycleActivityExplorationUI::RefreshView() {
  // Being public, this can be called while no view is loaded.
  if (!view) return;
  const std::string floor = fmt::format("{}/{}", GetExplorationCurrentFloorIndex(), GetExplorationTotalFloorCount());
  view->m_txt_Layer->SetText(Lz().GetTextByParam("CycleActivityExplorationUI_002", {floor}));
  // Starts from the last-floor test and is lost at the first cell not cleared, so 24 cleared cells
  // out of 25 do not bring up the ending.
  bool isExhausted = IsExplorationAtLastFloor();
  for (int cell = 0; cell < GetExplorationGridCellCount(); ++cell) isExhausted = isExhausted && IsCleared(cell);
  view->m_c1_Ending->SetIndex(isExhausted);

  ui::List& grid = *view->m_obj_ListPanel->m_list_Call;
  grid.SetRenderer<UI_ExplorationBoxItem>([this](int cell, Ptr<UI_ExplorationBoxItem> item) { FillCell(*item, cell); });
  grid.SetItemCount(GetExplorationGridCellCount());
  RefreshBigPrize();
  EverySecond();
}

void CycleActivityExplorationUI::RefreshBigPrize() {
  constexpr int kFoundPage = 2;
  const ItemPtr prize = ItemOfKey(GetExplorationSelectedBigPrize());
  const std::string choose = Lz().GetText("CycleActivityExplorationUI_001");
  view->m_c1_BigAwardState->SetIndex(prize != nullptr);
  // Page 0 means no prize is chosen, 1 that one is chosen and 2 that it has been found and picked
  // up.
  view->m_btn_Big->m_c1_State->SetIndex(IsBigPrizeCleared() ? kFoundPage : prize != nullptr);
  if (prize) UICommon_Utility::FreshRewardItemAll(view->m_btn_Big->m_obj_Reward, prize, {.isAddOnClickInfo = false});
  view->m_txt_BigAwardHint->SetText(prize ? Lz().GetText_Item_Name(prize->tableID) : choose);
  // Until the first dig the prize may still be changed, and the line asks for it.
  const char* progress = IsBigPrizeCleared()  ? "CycleActivityExplorationUI_011"
                         : IsFloorUntouched() ? "CycleActivityExplorationUI_001"
                                              : "CycleActivityExplorationUI_010";
  view->m_txt_GameProgress->SetText(Lz().GetText(progress));
}

void CycleActivityExplorationUI::FillCell(UI_ExplorationBoxItem& item, int cell) {
  // The item is visible only between the end of the swing and the pick-up; closed and cleared
  // cells get null.
  const ItemPtr find = IsOpened(cell) && IsWaiting(cell) ? FindIn(cell) : nullptr;
  item.m_c1_isEnd->SetIndex(IsExplorationAtLastFloor());
  item.m_c1_Stat->SetIndex(IsOpened(cell));
  item.m_c1_BigAward->SetIndex(HidesBigPrize(cell));
  item.m_c1_GetType->SetIndex(IsCleared(cell));
  item.m_obj_Award->SetVisible(find != nullptr);
  if (find) UICommon_Utility::FreshRewardItemAll(item.m_obj_Award, find, {.isAddOnClickInfo = false});
  item.onClick.Set(item, [this, &item, cell] { ClickCell(item, cell); });
}

void CycleActivityExplorationUI::ClickBigPrize() {
  if (CanChangeExplorationBigPrize()) return void(ShowUI<CycleActivityExplorationAwardUI>());
  UI_Utility::ShowTip(
      Lz().GetText(IsBigPrizeCleared() ? "CycleActivityExplorationUI_018" : "CycleActivityExplorationUI_008"));
}

void CycleActivityExplorationUI::ClickCell(UI_ExplorationBoxItem& item, int cell) {
  // Without this a second press could dig the same cell during its swing, or start another floor
  // change during the transition.
  if (cellsBeingDug.contains(cell) || view->m_showAnim->IsPlaying()) return;
  // The tests go from the last state back to the first. A closed cell needs a chosen prize before
  // it needs a pickaxe, so a player with neither is sent to the choice and not to the shop.
  if (IsCleared(cell)) {
    // The cleared cell of the big prize is the way to the next floor; the last floor has none.
    if (HidesBigPrize(cell) && !IsExplorationAtLastFloor()) PlayNextFloorTransitionAnim(item);
  } else if (IsOpened(cell)) {
    PlaySound(SoundAssetsEnum::Click);
    ClaimAllExplorationPendingRewards();
  } else if (GetExplorationSelectedBigPrize().empty()) {
    ShowUI<CycleActivityExplorationAwardUI>();
  } else if (GetExplorationPickaxeCount() > 0) {
    Dig(item, cell);
  } else {
    PlaySound(SoundAssetsEnum::Click);
    UI_Utility::ShowTip(Lz().GetText("CycleActivityExplorationUI_017"));
    ShowUI<CycleActivityExplorationShopUI>();
  }
}

void CycleActivityExplorationUI::Dig(UI_ExplorationBoxItem& item, int cell) {
  const std::optional<ExplorationDig> dig = TryDigExplorationCell(cell);
  // Nothing has been marked or animated yet, so a refused dig leaves the screen as it was.
  if (!dig) return;
  // Marked at once, so that the find still lies there if the screen closes during the swing.
  if (!dig->isEmpty) MarkExplorationCellPendingClaim(GetExplorationCurrentFloorIndex(), cell);
  // Kept so that the pick-up can show exactly what the dig returned. An empty dig leaves an entry
  // too, but the claim passes over it because the cell is not waiting.
  pendingCellRewardMap[cell] = dig->rewardList;
  // Has to precede the RefreshView below, or the cell would be drawn open while the swing still
  // plays.
  cellsBeingDug.insert(cell);
  PlaySound(SoundAssetsEnum::Konmck);

  const Ptr<UI_ExcavateAnim> swing = UI_ExcavateAnim::CreateInstance();
  view->AddChild(swing);
  swing->SetPivot({0.57f, 0.55f}, true);
  swing->SetPosition(CentreIn(*view, item));
  swing->m_t0->Play();
  Delay(whileLoaded, swing->m_t0->Duration(),
        [this, cell, done = Ref<ui::Widget>(swing), opened = Ref<UI_ExplorationBoxItem>(&item)] {
          done->Dispose();
          // Erased before the refresh, which would otherwise draw the cell closed again. The
          // cell's widget is held by a Ref and tested, as it may be gone by the time the swing
          // ends.
          cellsBeingDug.erase(cell);
          RefreshView();
          if (opened) opened->m_ShowAnim->Play();
        });
  RefreshView();
}

void CycleActivityExplorationUI::ClaimAllExplorationPendingRewards() {
  ItemList finds;
  for (int cell = 0; cell < GetExplorationGridCellCount(); ++cell) {
    if (!IsWaiting(cell)) continue;
    // Finds left from an earlier opening have no entry in the map, so they are rebuilt from the
    // cell's key.
    if (pendingCellRewardMap.contains(cell)) {
      Append(finds, pendingCellRewardMap[cell]);
    } else if (const ItemPtr find = FindIn(cell)) {
      finds.push_back(find);
    }
  }
  pendingCellRewardMap.clear();
  // Turns the waiting cells into cleared ones, so it must follow the loop, which finds them by
  // these marks.
  ClearExplorationCellPendingClaimByFloor(GetExplorationCurrentFloorIndex());
  if (!finds.empty()) UICommon_Utility::ShowReward(UserItemData_Utility::RemoveRepeat(finds));
  RefreshView();
}

void CycleActivityExplorationUI::PlayNextFloorTransitionAnim(const UI_ExplorationBoxItem& item) {
  view->m_obj_Pos->SetPivot({0.5f, 0.5f}, true);
  view->m_obj_Pos->SetPosition(CentreIn(*view, item));
  view->m_obj_Pos->SetVisible(true);
  view->m_showAnim->Play([this] { view->m_obj_Pos->SetVisible(false); });
  PlaySound(SoundAssetsEnum::Heal);
  // The floor changes halfway through the animation, after 1 second of 2. The claim comes first
  // because it works on the current floor's index, and finds left waiting would stay behind on the
  // old floor.
  Delay(whileLoaded, view->m_showAnim->Duration() / 2, [this] {
    ClaimAllExplorationPendingRewards();
    if (TryEnterExplorationNextFloor()) RefreshView();
  });
}
