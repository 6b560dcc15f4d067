/*
 * Takes the player's payment for one or ten draws, grants the prizes at once, and only then plays
 * a show of what was won. HolidayDrawScreen holds the flow that both generations share: Fill loads
 * the milestone and prize rows, Draw pays and grants, and GetReward pays out the milestones.
 * TimeActivityDrawUI supplies the wheel through the virtual hooks, with animaState saying how far
 * the show has come. Since the inventory is changed before the animation starts, the animation can
 * be dropped at any point without costing the player a prize. The order of prizes in lotteryDatas
 * ties everything together, as the same index picks the row, the card and the place where the
 * wheel stops.
 */
#include "ui/screens/events/holiday/TimeActivityDrawUI.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/tasks/TaskCounters.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/TrackSdkUtility.h"
#include "toolkit/ScrollPane.h"
#include "views/NewYearUI/UI_CjDrawItem.h"
#include "views/NewYearUI/UI_CjRewardBarItem.h"
#include "views/NewYearUI/UI_TimeActivityDrawUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoDrawUI.h"
#include "views/UI_RewardItemAll.h"

REGISTER_SCREEN(TimeActivityDrawUI);

namespace holiday_data = UserTimeActivityData_Utility;

namespace holiday_draw {

// Slack for comparing cell edges with the scrolled window, so that a rounding error in the
// position doesn't make a flush cell count as cut off.
constexpr float kEdgeTolerance = 0.1f;

// Milestones are measured against this count, which no reset sets back, so a step once reached
// stays reached.
int Lifetime(std::string_view type) { return holiday_data::TotalDrawTimeNoReset(type); }

std::string ItemName(std::string_view type) { return Lz().GetText_Item_Name(type); }

/// The arena's bubble points at the middle of the reward rather than at its corner.
void BindRewardInfoToItemCenter(UI_RewardItemAll& reward, const ItemPtr& item) {
  // Handlers already on the button go first; otherwise one tap would run them as well as the one
  // added here, and a redrawn cell would gather one more each time.
  reward.m_ItemBtn->onClick.Clear();
  reward.m_ItemBtn->onClick.Add(&reward, [&reward, item] {
    reward.m_ItemBtn->data = std::string(UICommon_Utility::kCellClickMark);
    UICommon_Utility::ShowRewardInfo(reward.LocalToRoot(reward.Size() / 2.0f), item);
  });
}

}  // namespace holiday_draw

// The frame that both generations share.

template <class Holiday>
void HolidayDrawScreen<Holiday>::OnLoad() {
  // LoadLook comes before Init because filling the wheel needs the cards that LoadLook collects.
  // The scroll comes after it because it needs the milestone rows that Fill loads.
  this->PopIn();
  WireButtons();
  LoadLook();
  this->view->m_skipText->SetText(Lz().GetText("DivinationUI_006"));
  this->Init(this->GetInitialActivityType());
  ScrollToMilestoneOfInterest();
  EverySecond();
}

template <class Holiday>
void HolidayDrawScreen<Holiday>::OnUnLoad() {
  ResetAnimation();  // Its prizes are granted; their pop-up must not open at the next showing.
  // The rows are kept only while the screen is up; Fill fetches them again for the next showing.
  lotteryDatas.clear();
  taskDatas.clear();
  ReleaseView();
}

template <class Holiday>
void HolidayDrawScreen<Holiday>::WireButtons() {
  this->HideOnClick(this->view->m_CloseBtn);
  this->OnClick(this->view->m_DrawBtn1, [this] { Draw(1); });
  this->OnClick(this->view->m_DrawBtn2, [this] { Draw(10); });
  this->OnClick(this->view->m_SkipBtn, [this] {
    holiday_data::SetSkipCJAnimation(Event(), holiday_data::IsSkipCJAnimation(Event()));
    FreshBtn();
  });
  this->OnClick(this->view->m_DlAddBtn, [this] {
    // The gift bags are offered only while the event runs; afterwards the tap just says that the
    // period is over.
    if (!this->IsScreenPeriodOpen()) return HolidayScreens::TellPeriodIsOver();
    HolidayScreens::OpenGiftBags(Holiday::ScreenName("GiftBagUI"), Event());
  });
  this->OnClick(this->view->m_helpBtn, [this] { HolidayScreens::Open(Holiday::ScreenName("DrawInfoUI"), Event()); });
  this->view->m_rewardList->onClickItem.Set(this->whileLoaded, [this](ui::TouchEvent& tap) {
    const int index = this->view->m_rewardList->IndexOf(tap.item);
    Console::Debug("点击了奖励{}", index);
    GetReward(index);
  });
  // The edge overlays depend on the scroll position, so each scroll has to work them out again.
  if (const Ptr<ui::ScrollPane> scroll = this->view->m_rewardList->Scroll())
    scroll->onScroll.Set(this->whileLoaded, [this] { RefreshRewardListMeshVisible(); });
}

// Order matters here: FreshItemsBar reads taskDatas, while PlacePrizes, FreshDrawItems and
// FreshBtn come after lotteryDatas is loaded. FreshBtn asks whether anything in that pool can
// still be drawn.
template <class Holiday>
void HolidayDrawScreen<Holiday>::Fill() {
  taskDatas = holiday_data::GetTimeActivityLotteryMilestoneDatas(Event());
  FreshItemsBar();
  lotteryDatas = HolidayLottery::DrawOrder(Event(), FallbackPool());
  PlacePrizes();
  FreshDrawItems();
  needRefreshRewardListMeshOnNextFrame = true;
  FreshBtn();
}

template <class Holiday>
void HolidayDrawScreen<Holiday>::OnRewardLanded() {
  // A reward can land while the screen has no view, and EverySecond uses the view without asking.
  if (this->view) EverySecond();
}

template <class Holiday>
void HolidayDrawScreen<Holiday>::Update() {
  LayOutFrame();
  // The exchange lowers the flag as it reads it, so one request gives one extra check, made after
  // this frame's layout.
  if (std::exchange(needRefreshRewardListMeshOnNextFrame, false)) RefreshRewardListMeshVisible();
  HolidayScreen<NewYearUI::UI_TimeActivityDrawUI, Holiday>::Update();  // Closes at the end of play, ticks.
  // The base update may have closed the screen, so the view is tested again before the animation
  // touches it.
  if (this->view) AdvanceAnimation(Time::Delta());
}

// Besides the clock, this refreshes the currency count and the buttons, so currency gained
// elsewhere shows up within a tick.
template <class Holiday>
void HolidayDrawScreen<Holiday>::EverySecond() {
  const std::string currency = UserActivity_Utility::GetTimeActivityCurrency1Type(Event());
  HolidayScreens::ShowCount(*this->view->m_dlCount, currency);
  this->view->m_leftTimeText->SetText(HolidayScreens::TimeLeft(UserActivity_Utility::GetTimeActivityEndTime(Event())));
  FreshBtn();
}

// Drawing.

template <class Holiday>
void HolidayDrawScreen<Holiday>::Draw(int draws) {
  if (IsAnimating()) return;  // The running show would land on the old prize, and its pop-up list would be emptied.
  const std::string currency = UserActivity_Utility::GetTimeActivityCurrency1Type(Event());
  // The price and the pool are both checked before anything is taken, so a refused draw changes
  // neither the currency nor the counters.
  const int price = HolidayLottery::PriceOf(Event(), draws);
  if (UserItemData_Utility::GetItemCount(currency) < price) return UI_Utility::ShowTip(Lz().GetText("Tip_022"));
  if (!HolidayLottery::CanDraw(Event(), lotteryDatas)) return UI_Utility::ShowTip(Lz().GetText("ShopUI_039"));

  UserItemData_Utility::ReduceUserItemCount(currency, price, "");
  UserTaskData_Utility::AddTaskTrackingID(UserActivity_Utility::GetTimeActivityLotteryTaskTrackingID(Event()), draws,
                                          false);
  UserTaskData_Utility::AddSingleTaskCount(UserActivity_Utility::GetTimeActivityLotteryResetCounterKey(Event()),
                                           static_cast<float>(draws));
  if (!DrawAll(draws)) return;

  // RecalNew has to run before the grant: it calls a unit new when the inventory lacks it, and
  // after AddUserItemData none of these would be missing.
  RecalNew();
  UserItemData_Utility::AddUserItemData(rewardItems);
  TrackSdkUtility::holiday1_lottery(rewardItems);
  FreshBtn();
  // The draws just counted may have reached a milestone, so the bar is redrawn along with the
  // buttons.
  FreshItemsBar();
  // With the show skipped, the pop-up opens straight away. The reset precedes FreshDrawItems
  // because the cards update their remaining counts only in the idle state.
  if (holiday_data::IsSkipCJAnimation(Event())) {
    OpenRewardPopup();
    ResetAnimation();
    FreshDrawItems();
  } else {
    BeginAnimation(draws);
  }
}

// Fills the result lists for one purchase and tells whether it yielded an item. Earlier results
// are emptied first, since the pop-up and RecalNew read these lists whole.
template <class Holiday>
bool HolidayDrawScreen<Holiday>::DrawAll(int draws) {
  rewardItems.clear();
  showRewardItems.clear();
  drawResultLotteryIndices.clear();
  for (int draw = 0; draw < draws; ++draw) {
    const std::optional<HolidayLottery::Drawn> drawn = HolidayLottery::DrawOneItem(Event(), lotteryDatas, inGuideOneRw);
    if (!drawn) break;  // Every prize ran out on the way.
    // The tutorial's prize applies to one draw; in a batch of ten the other nine are ordinary.
    inGuideOneRw = false;
    const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(drawn->rewardKey);
    if (!item) continue;
    rewardItems.push_back(item);
    // The pop-up gets its own copies, so what it shows doesn't depend on what becomes of the
    // granted items in the inventory.
    showRewardItems.push_back(UserItemData_Utility::CopyUserItemData(item));
    // Overwritten on each pass, so after ten draws it names the last prize, and that is where the
    // wheel stops.
    nowRandomIndex = drawn->index;
    drawResultLotteryIndices.push_back(drawn->index);
  }
  return !rewardItems.empty();
}

// Picks out the heroes, kings and fun gear that the player doesn't hold yet, for the pop-up to
// present as new. Other item types are never listed, even at their first appearance.
template <class Holiday>
void HolidayDrawScreen<Holiday>::RecalNew() {
  using namespace UserItemType;
  newHeroList.clear();
  for (const ItemPtr& item : rewardItems) {
    const bool isUnit = item->type == Hero || item->type == King || item->type == FunGear;
    if (isUnit && !UserItemData_Utility::GetItem(item->uuid)) newHeroList.push_back(item);
  }
}

template <class Holiday>
void HolidayDrawScreen<Holiday>::OpenRewardPopup() {
  UICommon_Utility::ShowReward(showRewardItems, true, newHeroList, false, true, -1, -1, true);
}

// Does nothing without a view, which lets ResetAnimation be called at any time.
template <class Holiday>
void HolidayDrawScreen<Holiday>::SetAnimationing(bool isOn) {
  if (this->view) this->view->m_isAnimationing->SetIndex(isOn ? 1 : 0);
}

// Hides both buttons once nothing is left to draw, but keeps them visible when the player is
// merely short of currency. If ten draws cost 100 and 60 are held, the second button stays and
// shows its page 1.
template <class Holiday>
void HolidayDrawScreen<Holiday>::FreshBtn() {
  const std::string currency = UserActivity_Utility::GetTimeActivityCurrency1Type(Event());
  const int held = UserItemData_Utility::GetItemCount(currency);
  const bool canDraw = !holiday_data::IsAllDrawOver(Event()) && HolidayLottery::CanDraw(Event(), lotteryDatas);
  this->view->m_DrawBtn1->SetVisible(canDraw);
  this->view->m_DrawBtn2->SetVisible(canDraw);
  const int price1 = HolidayLottery::PriceOf(Event(), 1), price10 = HolidayLottery::PriceOf(Event(), 10);
  this->view->m_DrawBtn1->m_needCount->SetText(ToText(price1));
  this->view->m_DrawBtn1->m_title->SetText(Lz().GetTextByParam("FunGearUI_005", {"1"}));
  this->view->m_DrawBtn1->m_isNoEnough->SetIndex(held < price1 ? 1 : 0);
  this->view->m_DrawBtn2->m_needCount->SetText(ToText(price10));
  this->view->m_DrawBtn2->m_title->SetText(Lz().GetTextByParam("FunGearUI_005", {"10"}));
  this->view->m_DrawBtn2->m_isNoEnough->SetIndex(held < price10 ? 1 : 0);
  this->view->m_skipCheck->SetVisible(holiday_data::IsSkipCJAnimation(Event()));
  this->view->m_havedrawTimeTxt->SetText(
      Lz().GetTextByParam("TimeActivityDrawUI_004", {ToText(holiday_draw::Lifetime(Event()))}));
}

// Milestones.

template <class Holiday>
void HolidayDrawScreen<Holiday>::FreshItemsBar() {
  const Ptr<ui::List> list = this->view->m_rewardList;
  list->SetRenderer<NewYearUI::UI_CjRewardBarItem>(
      [this](int index, Ptr<NewYearUI::UI_CjRewardBarItem> cell) { FreshBarCell(index, *cell); });
  list->SetItemCount(Count(taskDatas));
  // A cell that the list hasn't made yet counts as fully visible, so this first answer may be too
  // early; the flag has Update ask again on the next frame.
  RefreshRewardListMeshVisible();
  needRefreshRewardListMeshOnNextFrame = true;
}

// Draws one milestone from three numbers: lifetime draws, the step's threshold in Ap, and the
// count of steps already claimed. The page chosen here is also what GetReward checks when the cell
// is tapped.
template <class Holiday>
void HolidayDrawScreen<Holiday>::FreshBarCell(int index, NewYearUI::UI_CjRewardBarItem& cell) {
  enum { kNotReached, kClaimable, kClaimed };
  const int draws = holiday_draw::Lifetime(Event());
  const int claimed = holiday_data::CjDrawUIGetRewardIndex(Event());
  const TaskData& milestone = *taskDatas.at(index);
  const bool isLast = index == Count(taskDatas) - 1;
  cell.m_c1_Index->SetIndex(isLast ? 1 : 0);
  cell.m_isBig->SetIndex(isLast ? 1 : 0);

  // The last cell has no next step to lead to, so its bar is either full or empty.
  float fill = draws >= milestone.Ap ? 1 : 0;
  if (!isLast) {
    // A cell's bar shows the way from its own milestone to the next. With steps at 10 and 30 and
    // 15 draws made, the first cell fills to (15 - 10) / 20 = 0.25. Steps that don't ascend give a
    // span below 1 and an empty bar, which also avoids dividing by zero.
    const int span = taskDatas[index + 1]->Ap - milestone.Ap;
    fill = span < 1 ? 0 : std::clamp(static_cast<float>(draws - milestone.Ap) / static_cast<float>(span), 0.0f, 1.0f);
  }
  cell.m_rewardBar->SetFillAmount(fill);

  // Claimed steps are a run from the start of the list, so comparing the index with the count is
  // enough. With claimed at 2, steps 0 and 1 are paid and step 2 is claimable once its draws are
  // made.
  const int state = draws < milestone.Ap ? kNotReached : index < claimed ? kClaimed : kClaimable;
  cell.m_state->SetIndex(state);
  cell.m_CountText->SetText(ToText(milestone.Ap));
  if (!milestone.ChestReward.empty()) {
    const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(milestone.ChestReward.front());
    // A claimable step takes the tap for itself.
    const Ptr<UI_RewardItemAll> reward = Cast<UI_RewardItemAll>(cell.m_item.Get());
    if (item) UICommon_Utility::FreshRewardItemAll(reward, item, {.isAddOnClickInfo = state != kClaimable});
    // This must follow FreshRewardItemAll, whose tap handler it replaces.
    if (item && state != kClaimable && Holiday::kNumber == 2) holiday_draw::BindRewardInfoToItemCenter(*reward, item);
  }
}

// One tap on a claimable cell collects every step that is reached and unpaid, not just the tapped
// one. With steps at 10, 20 and 30, 25 draws and one step claimed, step 1 alone pays and the saved
// count becomes 2.
template <class Holiday>
void HolidayDrawScreen<Holiday>::GetReward(int index) {
  const Ptr<NewYearUI::UI_CjRewardBarItem> cell =
      Cast<NewYearUI::UI_CjRewardBarItem>(this->view->m_rewardList->CellOf(index));
  // Page 1 is kClaimable in FreshBarCell; taps on the other pages are left to the cell's own
  // reward bubble.
  if (!cell || cell->m_state->Index() != 1) return;

  const int draws = holiday_draw::Lifetime(Event());
  const int claimed = holiday_data::CjDrawUIGetRewardIndex(Event());
  std::vector<std::string> keys;
  int reached = claimed;
  for (int step = 0; step < Count(taskDatas); ++step) {
    if (draws < taskDatas[step]->Ap) continue;
    // The saved value is a count, hence step + 1; starting from claimed keeps it from ever moving
    // backwards.
    reached = std::max(reached, step + 1);
    if (step >= claimed) Append(keys, taskDatas[step]->ChestReward);
  }
  if (keys.empty()) return;
  // The new count is stored before the rewards are granted, so a repeated claim finds these steps
  // below claimed and collects no keys for them.
  holiday_data::CjDrawUISetRewardIndex(Event(), reached);
  // Random rewards are drawn now, so that the pop-up shows what is granted.
  const ItemList rewards = UserItemData_Utility::MergeItem(UserItemData_Utility::GetItemsByKeyList(keys, true));
  const ItemList shown = UserItemData_Utility::CopyItemList(rewards);
  UserItemData_Utility::AddUserItemData(rewards);
  UICommon_Utility::ShowReward(shown, true, {}, false, true, -1, -1, true);
  FreshItemsBar();
}

// Each overlay hints at cells beyond its edge: it appears when the first or the last cell is cut
// off or scrolled away, and an empty list shows neither.
template <class Holiday>
void HolidayDrawScreen<Holiday>::RefreshRewardListMeshVisible() {
  const int cells = this->view->m_rewardList->ItemCount();
  this->view->m_obj_MeshLeft->SetVisible(cells > 0 && !IsRewardListItemFullyVisible(0));
  this->view->m_obj_MeshRight->SetVisible(cells > 0 && !IsRewardListItemFullyVisible(cells - 1));
}

// Answers true whenever it can't tell, such as for a bad index or a cell not made yet, so that no
// overlay appears without cause.
template <class Holiday>
bool HolidayDrawScreen<Holiday>::IsRewardListItemFullyVisible(int index) const {
  const Ptr<ui::List> list = this->view->m_rewardList;
  const Ptr<ui::ScrollPane> scroll = list ? list->Scroll() : nullptr;
  if (!scroll || index < 0 || index >= list->ItemCount()) return true;
  const Ptr<ui::Widget> cell = list->CellOf(index);
  if (!cell) return true;
  // In the list's own terms: the view pops in at a scale that would squeeze every box to a point.
  using holiday_draw::kEdgeTolerance;
  // With the list scrolled to 100 and a window 300 wide, the visible span is 100 to 400. A cell at
  // 320 that is 80 wide ends at 400 and fits; one at 350 ends at 430 and doesn't.
  const float start = scroll->Position(), end = start + scroll->ViewSize().x;
  return cell->X() >= start - kEdgeTolerance && cell->X() + cell->Width() <= end + kEdgeTolerance;
}

// Chooses the first step that can be claimed, failing that the first not yet reached, and failing
// both the last one. With steps at 10, 20 and 30, 25 draws and two steps claimed, it goes to the
// step at 30.
template <class Holiday>
void HolidayDrawScreen<Holiday>::ScrollToMilestoneOfInterest() {
  const Ptr<ui::List> list = this->view->m_rewardList;
  const Ptr<ui::ScrollPane> scroll = list->Scroll();
  if (taskDatas.empty() || !scroll) return;
  const int draws = holiday_draw::Lifetime(Event());
  const int claimed = holiday_data::CjDrawUIGetRewardIndex(Event());
  int wanted = -1;
  for (int step = claimed; step < Count(taskDatas) && wanted < 0; ++step) {
    if (draws >= taskDatas[step]->Ap) wanted = step;
  }
  for (int step = 0; step < Count(taskDatas) && wanted < 0; ++step) {
    if (draws < taskDatas[step]->Ap) wanted = step;
  }
  if (wanted < 0) wanted = Count(taskDatas) - 1;
  // The cell's position is read right after this, so the list must have laid itself out by then.
  list->EnsureLayout();
  const Ptr<ui::Widget> cell = list->CellOf(wanted);
  // Puts the middle of the cell in the middle of the window: a cell at 500, 100 wide, in a window
  // of 300 gives 500 + 50 - 150 = 400.
  if (cell) scroll->SetPosition(cell->X() + cell->Width() / 2 - scroll->ViewSize().x / 2);
  RefreshRewardListMeshVisible();
}

// The member bodies live in this source file, so both generations are instantiated here for the
// other sources to link against.
template class HolidayDrawScreen<HolidayOne>;
template class HolidayDrawScreen<HolidayTwo>;

// The wheel of the first generation.

void TimeActivityDrawUI::LoadLook() {
  HolidayScreens::ShowArt(*view->m_Bg, Holiday::Art("bg_cjcj_d"));
  view->m_title->SetText(Lz().GetText(Holiday::Words("TimeActivityDrawUI_001")));
  // Starts from a fresh wheel, so no angle or spin survives from an earlier showing.
  wheel = {};
  drawItems.clear();
  // The order is binding: card i shows lotteryDatas[i], and SpinTo gets its target as the same
  // index.
  for (const auto& card : {view->m_wheel->m_item0, view->m_wheel->m_item1, view->m_wheel->m_item2,
                           view->m_wheel->m_item3, view->m_wheel->m_item4}) {
    drawItems.emplace_back(card.Get());
  }
  animaState = kIdle;
}

void TimeActivityDrawUI::PlacePrizes() { wheel.LayoutItems(drawItems); }

void TimeActivityDrawUI::FreshDrawItems() {
  for (int index = 0; index < Count(drawItems); ++index) {
    const Ptr<NewYearUI::UI_CjDrawItem> card = drawItems[index].Get();
    if (!card) continue;
    card->SetVisible(index < Count(lotteryDatas));  // The wheel has five seats; the table may fill fewer.
    if (index < Count(lotteryDatas)) FreshOnDraw(*card, index);
  }
}

// DressPrize has to come before ShowDrawsLeft, which reads the m_isBig page that DressPrize sets.
void TimeActivityDrawUI::FreshOnDraw(NewYearUI::UI_CjDrawItem& card, int index) {
  const LotteryData& prize = *lotteryDatas.at(index);
  DressPrize(card, prize);
  ShowDrawsLeft(card, index);
  card.onClick.Clear();
  const float rise = BeforeFirst(prize.Bonus, '_') == UserItemType::King ? 70 : 50;
  // The key is copied into the handler, so a later tap doesn't depend on the prize row. It is the
  // bonus with "_1" added: "King_7" is looked up as "King_7_1".
  card.onClick.Add(whileLoaded, [this, &card, key = prize.Bonus + "_1", rise] {
    card.data = std::string(UICommon_Utility::kCellClickMark);
    const Vec2 corner = card.LocalToRoot({0, 0});
    UICommon_Utility::ShowRewardInfo({corner.x, corner.y - rise}, UserItemData_Utility::CreatUserItemDataByKey(key));
  });
}

/// The prize's picture, name and rarity, by what it grants.
void TimeActivityDrawUI::DressPrize(NewYearUI::UI_CjDrawItem& card, const LotteryData& prize) {
  using namespace UserItemType;
  // Rarity page for king splinters and fragments, which don't take the page from a king's own
  // rarity.
  constexpr int kFixedLook = 5;
  const std::string_view type = BeforeFirst(prize.Bonus, '_');
  const std::string unitId(AfterFirst(prize.Bonus, '_'));
  // The table is consulted only for kings and their fragments. When the row isn't found, neither
  // of their branches matches and the card keeps the look it had.
  const Ptr<const HeroData> king =
      type == King || type == Kingfragment ? HeroDataHandler::Instance().Get(unitId, true) : nullptr;

  // The currency types vary with the event, so they are asked for rather than compared with
  // constants.
  if (type == UserActivity_Utility::GetTimeActivityCurrency2Type(Event())) {
    card.m_icon->SetUrl(ResPath::GetUIKit_Icon("bianpp"));
    card.m_itemName->SetText(holiday_draw::ItemName(type));
  } else if (type == UserActivity_Utility::GetTimeActivityCurrency3Type(Event())) {
    card.m_icon->SetUrl(ResPath::GetUIKit_Icon("hongbao"));
    card.m_itemName->SetText(holiday_draw::ItemName(type));
  } else if (type == KingSplinter) {
    card.m_c1_Rare->SetIndex(kFixedLook);
    card.m_icon->SetUrl(ResPath::GetUIKit_Icon("wangguan"));
    card.m_itemName->SetText(holiday_draw::ItemName(type));
  } else if (type == King && king) {
    card.m_icon->SetUrl(ResPath::GetItem_KingUnit(king->IconRes, 1));
    card.m_c1_Rare->SetIndex(king->rare);
    card.m_isBig->SetIndex(1);
    card.m_itemName->SetText(Lz().GetText_Hero_Name(king->ID));
    // The countdown texts are written only for a king with a guarantee; its number is the draws
    // still to go.
    if (HolidayLottery::IsGuaranteed(prize)) {
      const int toGo = HolidayLottery::DrawsToGuarantee(Event(), prize);
      card.m_leftt1->SetText(Lz().GetTextByParam("TimeActivityDrawUI_002", {ToText(toGo)}));
      card.m_leftt2->SetText(Lz().GetText("TimeActivityDrawUI_003"));
    }
    card.m_rareText->SetText(UICommon_Utility::GetRareName(king->rare));
  } else if (type == Kingfragment && king) {
    card.m_c1_Rare->SetIndex(kFixedLook);
    card.m_icon->SetUrl(ResPath::GetItem_KingUnit(king->IconRes, 1));
    card.m_icon->SetScale(0.5f, 0.5f);
    card.m_n74->SetVisible(true);
    card.m_itemName->SetText(holiday_draw::ItemName(type));
  }
}

/// How many of the prize the wheel still holds; the count stands still while the wheel turns.
void TimeActivityDrawUI::ShowDrawsLeft(NewYearUI::UI_CjDrawItem& card, int index) {
  const int left = HolidayLottery::LeftOf(Event(), lotteryDatas, index);
  // Skipping the text while the wheel turns keeps the old count, say "3/10", from giving away the
  // result before the wheel stops. A negative remainder is shown as 0.
  if (animaState == kIdle) {
    card.m_leftTime->SetText(ToText(std::max(left, 0)) + "/" + ToText(lotteryDatas.at(index)->MaxDraw));
  }
  card.m_left3->SetText(card.m_leftTime->Text());
  card.m_isallOver->SetIndex(left <= 0 ? 1 : 0);
  // The countdown needs three things at once: a card marked big, a wheel at rest, and at least one
  // of the prize left.
  card.m_isShowLeft->SetIndex(card.m_isBig->Index() == 1 && animaState == kIdle && left >= 1 ? 1 : 0);
  SeatCountdown(card);
}

/// The countdown is shown only while the wheel stands still, so the card's seat now is where it will be read.
void TimeActivityDrawUI::SeatCountdown(NewYearUI::UI_CjDrawItem& card) {
  constexpr int kFront = 0, kBack = 1;
  if (const Ptr<ui::Controller> seat = card.FindController("seat")) seat->SetIndex(card.Y() < 0 ? kBack : kFront);
}

void TimeActivityDrawUI::BeginAnimation(int draws) {
  const bool isSingle = draws == 1;
  // The state is set before the cards are redrawn; in the idle state FreshDrawItems would already
  // show the counts after this draw.
  animaState = isSingle ? kSingleSpin : kTenSpin;
  FreshDrawItems();
  waitTime = 0;
  SetAnimationing(true);
  if (isSingle) {
    wheel.SpinTo(nowRandomIndex, 5, 4);
    PlaySound(SoundAssetsEnum::SpinWheel);
  } else {
    view->m_Shake->Play();
    PlaySound(SoundAssetsEnum::SpinWheel2);
    // This spin isn't meant to run out by itself: AdvanceAnimation ends it after three seconds.
    wheel.SpinTo(nowRandomIndex, 50, 50);
  }
}

// Carries a draw from spinning through kAwaitingPopup back to kIdle. A single spin ends when the
// wheel reports that it has stopped, a ten-draw spin when its time is up.
void TimeActivityDrawUI::AdvanceAnimation(float deltaTime) {
  constexpr float kTenSpinSeconds = 3;
  wheel.Update(deltaTime);
  if (animaState == kSingleSpin) {
    SetAnimationing(wheel.isSpinning);
    if (!wheel.isSpinning) EndSpin();
  }
  if (animaState == kTenSpin) {
    SetAnimationing(true);
    if ((waitTime += deltaTime) >= kTenSpinSeconds) {
      waitTime = 0;
      // The long spin is cut short with the last prize in front, where a single spin would have stopped.
      wheel.isSpinning = false;
      wheel.currentWheelAngle = wheel.targetAngleVal;
      wheel.UpdateItemPositions(wheel.currentWheelAngle);
      view->m_Shake->Stop();
      EndSpin();
    }
  }
  // This screen is on top again once the pop-up is gone; only then do the cards show their new
  // counts.
  if (animaState == kAwaitingPopup && UIModule::Instance()->GetNowTopUIName() == UIName) {
    animaState = kIdle;
    FreshDrawItems();
  }
}

void TimeActivityDrawUI::EndSpin() {
  // Leaving the spinning state makes IsAnimating false, while the counts stay frozen until the
  // state is idle. FreshDrawItems below therefore updates the sold-out marks but not the count
  // text.
  animaState = kAwaitingPopup;
  SetAnimationing(false);
  OpenRewardPopup();
  FreshDrawItems();
}

// Serves both the skipped show and the closing screen. It opens no pop-up and grants nothing, as
// Draw has done the granting before any animation.
void TimeActivityDrawUI::ResetAnimation() {
  animaState = kIdle;
  waitTime = 0;
  wheel.isSpinning = false;
  SetAnimationing(false);
}

void TimeActivityDrawUI::ReleaseView() {
  // The cards belong to the view that is going; LoadLook collects them anew for the next one.
  drawItems.clear();
  wheel = {};
}
