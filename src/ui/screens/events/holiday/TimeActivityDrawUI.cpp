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
#include "views/UI_RewardItemAll.h"

REGISTER_SCREEN(TimeActivityDrawUI);

namespace holiday_data = UserTimeActivityData_Utility;

namespace holiday_draw {

constexpr float kEdgeTolerance = 0.1f;

int Lifetime(std::string_view type) { return holiday_data::TotalDrawTimeNoReset(type); }

std::string ItemName(std::string_view type) { return Lz().GetText_Item_Name(type); }

}  // namespace holiday_draw

// The frame that both generations share.

std::string HolidayDrawScreen::GetInitialActivityType() const {
  if (!activityType.empty()) return activityType;
  return UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault();
}

void HolidayDrawScreen::OnLoad() {
  timer = 10;  // The first frame fills the counters.
  PopIn();
  WireButtons();
  LoadLook();
  view->m_skipText->SetText(Lz().GetText("DivinationUI_006"));
  Init(GetInitialActivityType());
  ScrollToMilestoneOfInterest();
}

void HolidayDrawScreen::OnUnLoad() {
  ResetAnimation();
  lotteryDatas.clear();
  taskDatas.clear();
  if (UIModule::Instance()->IsShown(HubScreen())) {
    if (auto* hub = dynamic_cast<TimeActivityScreen*>(UIModule::Instance()->GetUI(HubScreen()).Get()))
      hub->Init(activityType);
  }
}

void HolidayDrawScreen::WireButtons() {
  HideOnClick(view->m_CloseBtn);
  OnClick(view->m_DrawBtn1, [this] { Draw(1); });
  OnClick(view->m_DrawBtn2, [this] { Draw(10); });
  OnClick(view->m_SkipBtn, [this] {
    holiday_data::SetSkipCJAnimation(activityType, holiday_data::IsSkipCJAnimation(activityType));
    FreshBtn();
  });
  OnClick(view->m_DlAddBtn, [this] {
    if (!UserActivity_Utility::IsTimeActivityUIOpen(activityType))
      return UI_Utility::ShowTip(Lz().GetText("TimeActivityMainUI_005"));
    if (auto* packs = ShowEventScreen<TimeActivityGiftBagScreen>(GiftBagScreen())) packs->Init(activityType, "");
  });
  OnClick(view->m_helpBtn, [this] {
    if (auto* odds = ShowEventScreen<TimeActivityScreen>(InfoScreen())) odds->Init(activityType);
  });
  view->m_rewardList->onClickItem.Set(whileLoaded, [this](ui::TouchEvent& tap) {
    const int index = view->m_rewardList->IndexOf(tap.item);
    Console::Debug("点击了奖励{}", index);
    GetReward(index);
  });
  if (const Ptr<ui::ScrollPane> scroll = view->m_rewardList->Scroll())
    scroll->onScroll.Set(whileLoaded, [this] { RefreshRewardListMeshVisible(); });
}

void HolidayDrawScreen::Init(std::string_view showTimeActivityType) {
  activityType = showTimeActivityType;
  if (!view) return;
  taskDatas = holiday_data::GetTimeActivityLotteryMilestoneDatas(activityType);
  FreshItemsBar();
  lotteryDatas = HolidayLottery::DrawOrder(activityType, FallbackPool());
  PlacePrizes();
  FreshDrawItems();
  needRefreshRewardListMeshOnNextFrame = true;
  FreshBtn();
}

void HolidayDrawScreen::OnRewardLanded() { EverySecond(); }

void HolidayDrawScreen::Update() {
  LayOutFrame();
  if (std::exchange(needRefreshRewardListMeshOnNextFrame, false)) RefreshRewardListMeshVisible();
  if (!UserActivity_Utility::IsTimeActivityOpen(activityType)) return Hide();
  AdvanceAnimation(Time::Delta());
  if (!view) return;
  if ((timer += Time::Delta()) >= 1) EverySecond();
}

void HolidayDrawScreen::EverySecond() {
  timer = 0;
  const std::string currency = UserActivity_Utility::GetTimeActivityCurrency1Type(activityType);
  view->m_dlCount->SetText(ToText(UserItemData_Utility::GetItemCount(currency)));
  view->m_leftTimeText->SetText(UICommon_Utility::GetTimeActivityColorRemainingTimeString(
      UserActivity_Utility::GetTimeActivityEndTime(activityType), 1, "#ffffff", "#FF5579"));
  FreshBtn();
}

// Drawing.

void HolidayDrawScreen::Draw(int draws) {
  if (IsAnimating()) return;  // The running show would land on the old prize, and its pop-up list would be emptied.
  const std::string currency = UserActivity_Utility::GetTimeActivityCurrency1Type(activityType);
  const int price = HolidayLottery::PriceOf(activityType, draws);
  if (UserItemData_Utility::GetItemCount(currency) < price) return UI_Utility::ShowTip(Lz().GetText("Tip_022"));
  if (!HolidayLottery::CanDraw(activityType, lotteryDatas)) return UI_Utility::ShowTip(Lz().GetText("ShopUI_039"));

  UserItemData_Utility::ReduceUserItemCount(currency, price, "");
  UserTaskData_Utility::AddTaskTrackingID(UserActivity_Utility::GetTimeActivityLotteryTaskTrackingID(activityType),
                                          draws, false);
  UserTaskData_Utility::AddSingleTaskCount(UserActivity_Utility::GetTimeActivityLotteryResetCounterKey(activityType),
                                           static_cast<float>(draws));
  if (!DrawAll(draws)) return;

  RecalNew();
  UserItemData_Utility::AddUserItemData(rewardItems);
  TrackSdkUtility::holiday1_lottery(rewardItems);
  FreshBtn();
  FreshItemsBar();
  if (holiday_data::IsSkipCJAnimation(activityType)) {
    OpenRewardPopup();
    ResetAnimation();
    FreshDrawItems();
  } else {
    BeginAnimation(draws);
  }
}

bool HolidayDrawScreen::DrawAll(int draws) {
  rewardItems.clear();
  showRewardItems.clear();
  drawResultLotteryIndices.clear();
  for (int draw = 0; draw < draws; ++draw) {
    const std::optional<HolidayLottery::Drawn> drawn = HolidayLottery::DrawOne(activityType, lotteryDatas, inGuideOneRw);
    if (!drawn) break;  // Every prize ran out on the way.
    inGuideOneRw = false;
    const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(drawn->rewardKey);
    if (!item) continue;
    rewardItems.push_back(item);
    showRewardItems.push_back(UserItemData_Utility::CopyUserItemData(item));
    nowRandomIndex = drawn->index;
    drawResultLotteryIndices.push_back(drawn->index);
  }
  return !rewardItems.empty();
}

void HolidayDrawScreen::RecalNew() {
  using namespace UserItemType;
  newHeroList.clear();
  for (const ItemPtr& item : rewardItems) {
    const bool isUnit = item->type == Hero || item->type == King || item->type == FunGear;
    if (isUnit && !UserItemData_Utility::GetItem(item->uuid)) newHeroList.push_back(item);
  }
}

void HolidayDrawScreen::OpenRewardPopup() {
  UICommon_Utility::ShowReward(showRewardItems, true, newHeroList, false, true, -1, -1, true);
}

void HolidayDrawScreen::SetAnimationing(bool isOn) {
  if (view) view->m_isAnimationing->SetIndex(isOn ? 1 : 0);
}

void HolidayDrawScreen::FreshBtn() {
  const std::string currency = UserActivity_Utility::GetTimeActivityCurrency1Type(activityType);
  const int held = UserItemData_Utility::GetItemCount(currency);
  const bool canDraw = !holiday_data::IsAllDrawOver(activityType) && HolidayLottery::CanDraw(activityType, lotteryDatas);
  view->m_DrawBtn1->SetVisible(canDraw);
  view->m_DrawBtn2->SetVisible(canDraw);
  const int price1 = HolidayLottery::PriceOf(activityType, 1), price10 = HolidayLottery::PriceOf(activityType, 10);
  view->m_DrawBtn1->m_needCount->SetText(ToText(price1));
  view->m_DrawBtn1->m_title->SetText(Lz().GetTextByParam("FunGearUI_005", {"1"}));
  view->m_DrawBtn1->m_isNoEnough->SetIndex(held < price1 ? 1 : 0);
  view->m_DrawBtn2->m_needCount->SetText(ToText(price10));
  view->m_DrawBtn2->m_title->SetText(Lz().GetTextByParam("FunGearUI_005", {"10"}));
  view->m_DrawBtn2->m_isNoEnough->SetIndex(held < price10 ? 1 : 0);
  view->m_skipCheck->SetVisible(holiday_data::IsSkipCJAnimation(activityType));
  view->m_havedrawTimeTxt->SetText(
      Lz().GetTextByParam("TimeActivityDrawUI_004", {ToText(holiday_draw::Lifetime(activityType))}));
}

// Milestones.

void HolidayDrawScreen::FreshItemsBar() {
  view->m_rewardList->SetRenderer<NewYearUI::UI_CjRewardBarItem>(
      [this](int index, Ptr<NewYearUI::UI_CjRewardBarItem> cell) { FreshBarCell(index, *cell); });
  view->m_rewardList->SetItemCount(Count(taskDatas));
  RefreshRewardListMeshVisible();
  needRefreshRewardListMeshOnNextFrame = true;
}

void HolidayDrawScreen::FreshBarCell(int index, NewYearUI::UI_CjRewardBarItem& cell) {
  enum { kNotReached, kClaimable, kClaimed };
  const int draws = holiday_draw::Lifetime(activityType);
  const int claimed = holiday_data::CjDrawUIGetRewardIndex(activityType);
  const TaskData& milestone = *taskDatas.at(index);
  const bool isLast = index == Count(taskDatas) - 1;
  cell.m_c1_Index->SetIndex(isLast ? 1 : 0);
  cell.m_isBig->SetIndex(isLast ? 1 : 0);

  float fill = draws >= milestone.Ap ? 1 : 0;
  if (!isLast) {
    const int span = taskDatas[index + 1]->Ap - milestone.Ap;
    fill = span < 1 ? 0 : std::clamp(static_cast<float>(draws - milestone.Ap) / static_cast<float>(span), 0.0f, 1.0f);
  }
  cell.m_rewardBar->SetFillAmount(fill);

  const int state = draws < milestone.Ap ? kNotReached : index < claimed ? kClaimed : kClaimable;
  cell.m_state->SetIndex(state);
  cell.m_CountText->SetText(ToText(milestone.Ap));
  if (!milestone.ChestReward.empty()) {
    const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(milestone.ChestReward.front());
    // A claimable step takes the tap for itself.
    if (item) UICommon_Utility::FreshRewardItemAll(Cast<UI_RewardItemAll>(cell.m_item.Get()), item, {.isAddOnClickInfo = state != kClaimable});
  }
}

void HolidayDrawScreen::GetReward(int index) {
  const Ptr<NewYearUI::UI_CjRewardBarItem> cell =
      Cast<NewYearUI::UI_CjRewardBarItem>(view->m_rewardList->CellOf(index));
  if (!cell || cell->m_state->Index() != 1) return;

  const int draws = holiday_draw::Lifetime(activityType);
  const int claimed = holiday_data::CjDrawUIGetRewardIndex(activityType);
  std::vector<std::string> keys;
  int reached = claimed;
  for (int step = 0; step < Count(taskDatas); ++step) {
    if (draws < taskDatas[step]->Ap) continue;
    reached = std::max(reached, step + 1);
    if (step >= claimed) Append(keys, taskDatas[step]->ChestReward);
  }
  if (keys.empty()) return;
  holiday_data::CjDrawUISetRewardIndex(activityType, reached);
  // Random rewards are drawn now, so that the pop-up shows what is granted.
  const ItemList rewards = UserItemData_Utility::MergeItem(UserItemData_Utility::GetItemsByKeyList(keys, true));
  const ItemList shown = UserItemData_Utility::CopyItemList(rewards);
  UserItemData_Utility::AddUserItemData(rewards);
  UICommon_Utility::ShowReward(shown, true, {}, false, true, -1, -1, true);
  FreshItemsBar();
}

void HolidayDrawScreen::RefreshRewardListMeshVisible() {
  const int cells = view->m_rewardList->ItemCount();
  view->m_obj_MeshLeft->SetVisible(cells > 0 && !IsRewardListItemFullyVisible(0));
  view->m_obj_MeshRight->SetVisible(cells > 0 && !IsRewardListItemFullyVisible(cells - 1));
}

bool HolidayDrawScreen::IsRewardListItemFullyVisible(int index) const {
  const Ptr<ui::List> list = view->m_rewardList;
  const Ptr<ui::ScrollPane> scroll = list ? list->Scroll() : nullptr;
  if (!scroll || index < 0 || index >= list->ItemCount()) return true;
  const Ptr<ui::Widget> cell = list->CellOf(index);
  if (!cell) return true;
  // In the list's own terms: the view pops in at a scale that would squeeze every box to a point.
  using holiday_draw::kEdgeTolerance;
  const float start = scroll->Position(), end = start + scroll->ViewSize().x;
  return cell->X() >= start - kEdgeTolerance && cell->X() + cell->Width() <= end + kEdgeTolerance;
}

void HolidayDrawScreen::ScrollToMilestoneOfInterest() {
  const Ptr<ui::List> list = view->m_rewardList;
  const Ptr<ui::ScrollPane> scroll = list->Scroll();
  if (taskDatas.empty() || !scroll) return;
  const int draws = holiday_draw::Lifetime(activityType);
  const int claimed = holiday_data::CjDrawUIGetRewardIndex(activityType);
  int wanted = -1;
  for (int step = claimed; step < Count(taskDatas) && wanted < 0; ++step) {
    if (draws >= taskDatas[step]->Ap) wanted = step;
  }
  for (int step = 0; step < Count(taskDatas) && wanted < 0; ++step) {
    if (draws < taskDatas[step]->Ap) wanted = step;
  }
  if (wanted < 0) wanted = Count(taskDatas) - 1;
  list->EnsureLayout();
  const Ptr<ui::Widget> cell = list->CellOf(wanted);
  if (cell) scroll->SetPosition(cell->X() + cell->Width() / 2 - scroll->ViewSize().x / 2);
  RefreshRewardListMeshVisible();
}

// The wheel of the first generation.

void TimeActivityDrawUI::LoadLook() {
  view->m_Bg->SetUrl(ResPath::GetItem_UIBG("bg_cjcj_d"));
  view->m_title->SetText(Lz().GetText("TimeActivityDrawUI_001"));
  wheel = {};
  drawItems.clear();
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

void TimeActivityDrawUI::FreshOnDraw(NewYearUI::UI_CjDrawItem& card, int index) {
  using namespace UserItemType;
  constexpr int kFixedLook = 5;
  const LotteryData& prize = *lotteryDatas.at(index);
  const std::string_view type = BeforeFirst(prize.Bonus, '_');
  const std::string unitId(AfterFirst(prize.Bonus, '_'));
  const Ptr<const HeroData> king =
      type == King || type == Kingfragment ? HeroDataHandler::Instance().Get(unitId, true) : nullptr;

  if (type == UserActivity_Utility::GetTimeActivityCurrency2Type(activityType)) {
    card.m_icon->SetUrl(ResPath::GetUIKit_Icon("bianpp"));
    card.m_itemName->SetText(holiday_draw::ItemName(type));
  } else if (type == UserActivity_Utility::GetTimeActivityCurrency3Type(activityType)) {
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
    if (HolidayLottery::IsGuaranteed(prize)) {
      const int toGo = HolidayLottery::DrawsToGuarantee(activityType, prize);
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

  const int left = HolidayLottery::LeftOf(activityType, lotteryDatas, index);
  if (animaState == kIdle) card.m_leftTime->SetText(ToText(std::max(left, 0)) + "/" + ToText(prize.MaxDraw));
  card.m_left3->SetText(card.m_leftTime->Text());
  card.m_isallOver->SetIndex(left <= 0 ? 1 : 0);
  card.m_isShowLeft->SetIndex(card.m_isBig->Index() == 1 && animaState == kIdle && left >= 1 ? 1 : 0);

  card.onClick.Clear();
  const float rise = type == King ? 70 : 50;
  card.onClick.Add(whileLoaded, [this, &card, key = prize.Bonus + "_1", rise] {
    card.data = std::string(UICommon_Utility::kCellClickMark);
    const Vec2 corner = card.LocalToRoot({0, 0});
    UICommon_Utility::ShowRewardInfo({corner.x, corner.y - rise}, UserItemData_Utility::CreatUserItemDataByKey(key));
  });
}

void TimeActivityDrawUI::BeginAnimation(int draws) {
  const bool isSingle = draws == 1;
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
    wheel.SpinTo(nowRandomIndex, 50, 50);
  }
}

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
  if (animaState == kAwaitingPopup && UIModule::Instance()->GetNowTopUIName() == UIName) {
    animaState = kIdle;
    FreshDrawItems();
  }
}

void TimeActivityDrawUI::EndSpin() {
  animaState = kAwaitingPopup;
  SetAnimationing(false);
  OpenRewardPopup();
  FreshDrawItems();
}

void TimeActivityDrawUI::ResetAnimation() {
  animaState = kIdle;
  waitTime = 0;
  wheel.isSpinning = false;
  SetAnimationing(false);
}
