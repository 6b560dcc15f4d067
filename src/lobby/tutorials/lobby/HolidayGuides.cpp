// The tours of a holiday's hub: sign-in, lottery, adventure, tasks, pass and gift bags. Both generations run the same
// steps on their own screens, and share the keys: a tour taken under one is never shown under the other.
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/KVkeyType.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/CommonTexts.h"
#include "lobby/tutorials/lobby/GuideRecipes.h"
#include "lobby/tutorials/lobby/LobbyGuide.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/events/EventRecords.h"  // Before the draw screen, which uses it.
#include "playerdata/events/holiday/HolidayPass.h"
#include "playerdata/events/holiday/HolidayRegistry.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/tasks/TaskCounters.h"
#include "toolkit/List.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/events/holiday/HolidayLottery.h"
#include "ui/screens/events/holiday/HolidayScreen.h"
#include "ui/screens/events/holiday/TimeActivityDrawUI.h"
#include "ui/screens/events/holiday/TimeActivityGiftBagUI.h"
#include "ui/screens/events/holiday/TimeActivityTaskUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoDrawUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoGiftBagShopUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoTaskUI.h"
#include "views/NewYearUI/UI_DailySignInItem.h"
#include "views/NewYearUI/UI_TaskInfoItem.h"
#include "views/NewYearUI/UI_TimeActivityDrawUI.h"
#include "views/NewYearUI/UI_TimeActivityFunPanel.h"
#include "views/NewYearUI/UI_TimeActivityFunUI.h"
#include "views/NewYearUI/UI_TimeActivityGiftBagUI.h"
#include "views/NewYearUI/UI_TimeActivityMainUI.h"
#include "views/NewYearUI/UI_TimeActivityRewardTeam.h"
#include "views/NewYearUI/UI_TimeActivityRiskPanel.h"
#include "views/NewYearUI/UI_TimeActivityRiskUI.h"
#include "views/NewYearUI/UI_TimeActivitySignInPanel.h"
#include "views/NewYearUI/UI_TimeActivitySignInUI.h"
#include "views/NewYearUI/UI_TimeActivityTaskPanel.h"
#include "views/NewYearUI/UI_TimeActivityTaskUI.h"
#include "views/NewYearUI/UI_TimeGiftBagItem.h"
#include "views/NewYearUI/UI_TimeMoreActivityPacksUI.h"
#include "views/TimeActivityTwoUI/UI_DailySignInItem_Two.h"
#include "views/TimeActivityTwoUI/UI_TaskInfoItem_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityFunPanel_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityRewardTeam_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityRiskPanel_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivitySignInPanel_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTaskPanel_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoDrawUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoFunUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoGiftBagShopUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoMainUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoRiskUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoSignInUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoTaskUI.h"
#include "views/TimeActivityTwoUI/UI_TimeGiftBagItem_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeMoreActivityPacksUI_Two.h"

namespace LobbyGuides {
namespace {

/// The names of the screens that both generations have, from the holiday frame's own naming.
template <class Holiday>
struct HolidayScreenNames {
  // The names are static strings because OnTop keeps a view of the name it is given, not a copy. A
  // temporary string here would leave the steps' waits looking at freed memory.
  static inline const std::string kHub = std::string(Holiday::HubName), kSignIn = Holiday::ScreenName("SignInUI"),
                                  kDraw = Holiday::ScreenName("DrawUI"), kRisk = Holiday::ScreenName("RiskUI"),
                                  kTask = Holiday::ScreenName("TaskUI"), kFun = Holiday::ScreenName("FunUI");
};

/// The screens, views and names of one generation.
struct FirstGeneration : HolidayScreenNames<HolidayOne> {
  using Holiday = HolidayOne;
  // The generation's own event: HubEvent falls back on it, and the pass tour looks up the claimed
  // rewards with it.
  static constexpr std::string_view kRule = kFirstHoliday;
  static inline const std::string kBags = Holiday::ScreenName("GiftBagUI");
  // Empty, so this generation's tips use the keys as the steps write them.
  static constexpr std::string_view kTipSuffix = "";
  using HubView = NewYearUI::UI_TimeActivityMainUI;
  using SignInView = NewYearUI::UI_TimeActivitySignInUI;
  using DayCell = NewYearUI::UI_DailySignInItem;
  using DrawView = NewYearUI::UI_TimeActivityDrawUI;
  using DrawScreen = TimeActivityDrawUI;
  using RiskView = NewYearUI::UI_TimeActivityRiskUI;
  using TaskView = NewYearUI::UI_TimeActivityTaskUI;
  using TaskCell = NewYearUI::UI_TaskInfoItem;
  using TaskScreen = TimeActivityTaskUI;
  using FunView = NewYearUI::UI_TimeActivityFunUI;
  using PassRow = NewYearUI::UI_TimeActivityRewardTeam;
  using BagsView = NewYearUI::UI_TimeActivityGiftBagUI;
  using BagCell = NewYearUI::UI_TimeGiftBagItem;
  using BagsScreen = TimeActivityGiftBagUI;

  /// The list of bags, and its frame; null while the screen shows one paid bag.
  static Ptr<ui::Component> BagFrame(const BagsView& view) {
    // On another page the null frame makes FirstBag return nothing, and the shop tour then ends
    // instead of pointing into a list that is not up.
    constexpr int kListPage = 1;
    return view.m_c1_ShowBag->Index() == kListPage ? Ptr<ui::Component>(view.m_obj_More) : nullptr;
  }
  // Does not look at the page, unlike BagFrame; a caller that needs the list to be the one on
  // display asks BagFrame first, as FirstBag does.
  static Ptr<ui::List> BagList(const BagsView& view) { return view.m_obj_More->m_list_TimeGiftBag; }
};

struct SecondGeneration : HolidayScreenNames<HolidayTwo> {
  using Holiday = HolidayTwo;
  static constexpr std::string_view kRule = kSecondHoliday;
  static inline const std::string kBags = Holiday::ScreenName("GiftBagShopUI");
  // Appended to the tip keys, so "GuideTip17_001" is looked up as "GuideTip17_001T".
  static constexpr std::string_view kTipSuffix = "T";
  using HubView = TimeActivityTwoUI::UI_TimeActivityTwoMainUI;
  using SignInView = TimeActivityTwoUI::UI_TimeActivityTwoSignInUI;
  using DayCell = TimeActivityTwoUI::UI_DailySignInItem_Two;
  using DrawView = TimeActivityTwoUI::UI_TimeActivityTwoDrawUI;
  using DrawScreen = TimeActivityTwoDrawUI;
  using RiskView = TimeActivityTwoUI::UI_TimeActivityTwoRiskUI;
  using TaskView = TimeActivityTwoUI::UI_TimeActivityTwoTaskUI;
  using TaskCell = TimeActivityTwoUI::UI_TaskInfoItem_Two;
  using TaskScreen = TimeActivityTwoTaskUI;
  using FunView = TimeActivityTwoUI::UI_TimeActivityTwoFunUI;
  using PassRow = TimeActivityTwoUI::UI_TimeActivityRewardTeam_Two;
  using BagsView = TimeActivityTwoUI::UI_TimeActivityTwoGiftBagShopUI;
  using BagCell = TimeActivityTwoUI::UI_TimeGiftBagItem_Two;
  using BagsScreen = TimeActivityTwoGiftBagShopUI;

  /// This screen lists nothing but bags.
  static Ptr<ui::Component> BagFrame(const BagsView& view) { return view.m_obj_Panel; }
  // Takes the list from the same panel that BagFrame returns, so here the two cannot disagree.
  static Ptr<ui::List> BagList(const BagsView& view) { return view.m_obj_Panel->m_list_TimeGiftBag; }
};

// Handed to TouchAreaContinue by the two steps that explain something without a button to press:
// the sign-in greeting and the pass rows.
constexpr float kReadingTime = 1.5f;

// The reports, the same under both generations.
constexpr std::string_view kSignEvent = "活动1签到_";
// Like its neighbours it ends in an underscore, because Report appends the step number: this one
// goes out ending in "_0".
constexpr std::string_view kDrawEvent = "活动1抽卡_";
constexpr std::string_view kRiskEvent = "活动1进入冒险之旅_";
constexpr std::string_view kTaskEvent = "活动1领取任务奖励_";
constexpr std::string_view kFunEvent = "活动1通行证_";
constexpr std::string_view kShopEvent = "活动1商店礼包_";

/// A holiday screen's view while the screen is shown, else null.
template <class View>
Ptr<View> PageOf(std::string_view screen) {
  // A screen can be registered and yet be hidden or have no page, so both are checked before the
  // cast. Acts that use the result without a null check depend on their step's wait having seen
  // the screen on top.
  const Ptr<UILogicBase> shown = UIModule::Instance()->GetUI(screen);
  return shown && shown->isShow && shown->Page() ? Cast<View>(shown->Page()) : nullptr;
}

template <class Cell>
Ptr<Cell> FirstCell(ui::List& list) {
  // The layout is brought up to date first, so that the count and the first child are those of the
  // present contents. An empty list gives null, which the tours treat as nothing to point at.
  list.EnsureLayout();
  return list.ChildCount() > 0 ? Cast<Cell>(list.ChildAt(0)) : nullptr;
}

void ListAtTop(ui::List& list) {
  // Pointing at a first row needs the list scrolled back to its start, or the mask could land
  // outside the visible part. A list without a scroll pane is left alone.
  if (const Ptr<ui::ScrollPane> pane = list.Scroll()) pane->SetPosition(0);
}

/// The event that the hub shows, else the generation's own.
template <class G>
std::string HubEvent() {
  const Ptr<UILogicBase> hub = UIModule::Instance()->GetUI(G::kHub);
  // The cast gives null for a hub that is absent or of another type, so those cases and an empty
  // event name all end in the generation's own event.
  const auto* holiday = dynamic_cast<const HolidayLogic*>(hub.Get());
  return holiday && !holiday->GetShowTimeActivityType().empty() ? holiday->GetShowTimeActivityType()
                                                                : std::string(G::kRule);
}

/// The tip of this generation, which has its own wording.
template <class G>
std::string TipOf(std::string_view key) {
  return std::string(key).append(G::kTipSuffix);
}

// The lottery and adventure tours take a count above zero to mean that the player has already done
// the thing they teach.
float Counter(std::string_view key) { return UserTaskData_Utility::GetSingleTaskCount(key); }

/// The end of every holiday tour: its report, and the slot set free.
Next EndTour(std::string_view event) {
  Report(event);
  return Finish();
}

/// A step's act that ends the tour.
std::function<Next(Call&)> EndingTour(std::string_view event) {
  // Captures a view of the name, not a copy, which holds because the event names above are
  // constants that last as long as the program.
  return [event](Call&) { return EndTour(event); };
}

template <class G>
bool IsHubTop(const Call& call) {
  // Stricter than the claim below, which asks just that the hub is shown: a tour may be claimed
  // with a pop-up over the hub, but its pointing step waits until nothing covers the button.
  return call.IsTop(G::kHub);
}

template <class G>
Claim WhileHubShown(const Call&) {
  return IsShown(G::kHub) ? Claim::kStart : Claim::kNotYet;
}

/// The step that points at the hub's button for the tour's screen, and goes on to the next.
template <class G, class Button>
Step PointAtHubButton(int step, Button G::HubView::*button, std::string_view tipKey) {
  // The button is passed as a pointer to a member of the hub's view, so one step serves the
  // different tours and both generations. The wait guarantees that the hub is up, which the act
  // needs because it uses the page without a null check. Called with step 3, it continues at step
  // 4, so the next row of the table must carry that number.
  return {step, IsHubTop<G>, [step, button, tipKey](Call&) {
            const typename G::HubView& hub = *PageOf<typename G::HubView>(G::kHub);
            MaskOn(*(hub.*button));
            PointerTip(TipOf<G>(tipKey), -200);
            return Go(step + 1);
          }};
}

// The sign-in.

template <class G>
Guide SignTour() {
  const auto introduce = [](Call&) {
    constexpr float kTipY = 255;
    const Ptr<typename G::HubView> hub = PageOf<typename G::HubView>(G::kHub);
    // There is no widget to press in the greeting, so the mask gets zeros for its size and the
    // finger is hidden. The tip takes a fixed height, since Tip would measure from the finger.
    GuideUI::ShowGuideUIMask(Vec2(hub->Width() / 2, kTipY), 0, 0);
    GuideUI::HideGuideFinger();
    GuideUI::ShowGuideInfo(Lz().GetText(TipOf<G>("GuideTip17_001")), kTipY);
    GuideUI::TouchAreaContinue(kReadingTime);
    GuideUI::SetBgAlpha(0.25f);
    // Step 2 then waits for the overlay to be gone, which is how the player's touch moves the tour
    // on.
    return Go(2);
  };
  // Looks the cell up afresh at every call rather than keeping it, because the act and the later
  // wait run at different times and the list may have changed between them. Null while the sign-in
  // screen is hidden or its list is empty.
  const auto firstDay = [] {
    const Ptr<typename G::SignInView> view = PageOf<typename G::SignInView>(G::kSignIn);
    return view ? FirstCell<typename G::DayCell>(*view->m_obj_Panel->m_list_SignInItem) : nullptr;
  };
  const auto pointAtFirstDay = [firstDay](Call&) {
    // A first day that is already signed passes this test too; the wait of step 5 is then true at
    // once, and the tour ends there.
    constexpr int kLaterPage = 2;
    const Ptr<typename G::DayCell> day = firstDay();
    // A day that cannot be signed now would hold the player under the overlay.
    if (!day || day->m_c1_State->Index() == kLaterPage) return EndTour(kSignEvent);
    MaskOn(*day);
    PointerTip(TipOf<G>("GuideTip17_003"), -200);
    return Go(5);
  };
  const auto isSigned = [firstDay](const Call&) {
    constexpr int kSignedPage = 0;
    const Ptr<typename G::DayCell> day = firstDay();
    // While the sign-in screen is hidden there is no cell to ask, so this stays false and the tour
    // remains at step 5.
    return day && day->m_c1_State->Index() == kSignedPage;
  };
  return {.key = "TActivitySign",
          .claim = WhileHubShown<G>,
          .steps = {{1, IsHubTop<G>, introduce},
                    {2, [](const Call&) { return !IsOverlayShown(); }, GoOn(3)},
                    PointAtHubButton<G>(3, &G::HubView::m_btn_SignIn, "GuideTip17_002"),
                    {4, OnTop(G::kSignIn), pointAtFirstDay},
                    {5, isSigned, EndingTour(kSignEvent)}}};
}

// The lottery.

template <class G>
Claim ClaimDrawTour(const Call& call) {
  // The hub is checked first, so nothing is granted or finished before the player has opened it.
  if (WhileHubShown<G>(call) == Claim::kNotYet) return Claim::kNotYet;
  // A player who has already drawn gets the tour finished without seeing it, and without the
  // top-up below.
  if (Counter(KVkeyType::Holiday1LotteryReset) > 0) return Claim::kFinish;
  // The free prize still takes one draw's price, and the overlay leaves no way to earn it.
  const std::string event = HubEvent<G>();
  // Currency and price come from the same event, so the grant matches what the draw button takes.
  // It covers just the shortfall for one draw: at a price of 5 with 2 held, 3 are granted.
  TopUp(UserActivity_Utility::GetTimeActivityCurrency1Type(event), HolidayLottery::PriceOf(event, 1));
  return Claim::kStart;
}

template <class G>
Guide DrawTour() {
  const auto isDrawing = [](const Call&) {
    const Ptr<typename G::DrawView> view = PageOf<typename G::DrawView>(G::kDraw);
    // Either sign will do. If the animation is over before this wait is asked, the reward pop-up
    // still shows that the draw took place.
    return (view && view->m_isAnimationing->Index() == 1) || IsShown("ShowRewardUI");
  };
  return {.key = "TActivityDraw",
          .claim = ClaimDrawTour<G>,
          .steps = {PointAtHubButton<G>(1, &G::HubView::m_btn_Award, "GuideTip18_001"),
                    {2, OnTop(G::kDraw),
                     [](Call&) {
                       // Raised before the player is let at the button, so the screen already
                       // knows of the guide when the press comes. No later step lowers it;
                       // DisarmHolidayTours does.
                       GetUI<typename G::DrawScreen>()->inGuideOneRw = true;
                       MaskOn(*PageOf<typename G::DrawView>(G::kDraw)->m_DrawBtn1);
                       PointerTip(TipOf<G>("GuideTip18_002"), -200);
                       return Go(3);
                     }},
                    {3, isDrawing, CloseAndGo(4)},
                    {4, IsRewardShown, GoOn(5)},
                    {5, IsRewardGone, GoOn(6)},
                    {6, OnTop(G::kDraw),
                     [](Call&) {
                       // The way out needs no words, so the finger is shown directly instead of
                       // through PointerTip, which would want a tip. Closing the screen brings the
                       // hub back on top, and that is what step 7 waits for.
                       MaskOn(*PageOf<typename G::DrawView>(G::kDraw)->m_CloseBtn);
                       GuideUI::ShowGuideFinger();
                       GuideUI::SetBgAlpha(0.25f);
                       return Go(7);
                     }},
                    {7, IsHubTop<G>, EndingTour(kDrawEvent)}}};
}

// The adventure.

template <class G>
Guide RiskTour() {
  // Reads the counter anew at each call, so the same function can decide the claim, guard step 2
  // and notice in step 5 that the player has set out.
  const auto hasSetOut = [] { return Counter(KVkeyType::EnterAdventureReset) > 0; };
  const auto isRiskTop = OnTop(G::kRisk);
  return {.key = "TActivityRisk",
          .claim =
              [hasSetOut](const Call& call) {
                if (WhileHubShown<G>(call) == Claim::kNotYet) return Claim::kNotYet;
                if (!hasSetOut()) return Claim::kStart;
                // The skipped tour is still reported, so the event covers those who set out by
                // themselves as well as those who were guided.
                Report(kRiskEvent);
                return Claim::kFinish;
              },
          .steps = {PointAtHubButton<G>(1, &G::HubView::m_btn_Risk, "GuideTip19_001"),
                    {2, isRiskTop,
                     [hasSetOut](Call&) {
                       // The ticket's type depends on the event, so it is asked for at the moment
                       // of the step and not when the table is built.
                       const std::string ticket = UserActivity_Utility::GetTimeActivityCurrency3Type(HubEvent<G>());
                       const bool canSetOut = UserItemData_Utility::GetItemCount(ticket) > 0;
                       // Without a ticket the challenge cannot be started and step 5 would wait
                       // without end under the overlay, so the tour stops here. The next step is
                       // labelled 4; this table has no step 3.
                       return hasSetOut() || !canSetOut ? EndTour(kRiskEvent) : Go(4);
                     }},
                    {4, isRiskTop,
                     [](Call&) {
                       MaskOn(*PageOf<typename G::RiskView>(G::kRisk)->m_obj_Panel->m_btn_Challenge);
                       // The positive distance puts this tip below the finger, where the tips on
                       // the hub's buttons go above it.
                       PointerTip(TipOf<G>("GuideTip19_002"), 200);
                       return Go(5);
                     }},
                    {5, [hasSetOut](const Call&) { return hasSetOut(); }, EndingTour(kRiskEvent)}}};
}

// The tasks.

template <class G>
Guide TaskTour() {
  const auto pointAtFirstTask = [](Call&) {
    constexpr int kClaimablePage = 1;
    // The panel is set before the list is read, so that the cell taken below belongs to the tasks
    // the player will be looking at.
    GetUI<typename G::TaskScreen>()->SetTaskPanelOneDay();
    ui::List& tasks = *PageOf<typename G::TaskView>(G::kTask)->m_obj_Panel->m_list_TaskInfo;
    const Ptr<typename G::TaskCell> task = FirstCell<typename G::TaskCell>(tasks);
    // An empty list or a first task with no reward ready ends the tour before scrolling is
    // switched off, so the list is left usable.
    if (!task || task->m_c1_state->Index() != kClaimablePage) return EndTour(kTaskEvent);
    SetTouchScrolling(tasks, false);
    // The negative growth makes the cut-out smaller than the button itself.
    MaskOn(*task->m_btn_Get, {0, 0}, {-40, -20});
    PointerTip(TipOf<G>("GuideTip20_002"), -200);
    return Go(3);
  };
  return {.key = "TActivityTask",
          .claim = WhileHubShown<G>,
          .steps = {PointAtHubButton<G>(1, &G::HubView::m_btn_Task, "GuideTip20_001"),
                    {2, OnTop(G::kTask), pointAtFirstTask},
                    {3, IsRewardShown, CloseAndGo(4)},
                    {4, IsRewardGone,
                     [](Call&) {
                       // Hides the task screen for the player, where the lottery tour has them
                       // press the close button. Step 5 has no condition, so the tour ends the
                       // next time its wait is asked.
                       UIModule::Instance()->HideUI(G::kTask);
                       return Go(5);
                     }},
                    {5, [](const Call&) { return true; }, EndingTour(kTaskEvent)}}};
}

// The pass.

template <class G>
Ptr<ui::List> PassRows() {
  const Ptr<typename G::FunView> view = PageOf<typename G::FunView>(G::kFun);
  // Null while the pass screen is hidden. The two acts that wait for the screen to be on top use
  // the list directly; ReleasePassRows has no such wait and checks.
  return view ? Ptr<ui::List>(view->m_obj_Panel->m_list_Award) : nullptr;
}

template <class G>
Next PointAtFirstPassReward(Call&) {
  ui::List& rows = *PassRows<G>();
  // Scrolled up before the cell is taken and measured, because RestingBox counts the scroll offset
  // and a later scroll would leave the mask in the wrong place.
  ListAtTop(rows);
  const Ptr<typename G::PassRow> first = FirstCell<typename G::PassRow>(rows);
  // A first row that the points do not reach yet cannot be claimed, and would hold the player under the overlay.
  constexpr int kReachedPage = 0;
  const bool isClaimable = first && first->m_c1->Index() == kReachedPage;
  // Anything but a free index of 0 on a reachable first row skips the claim and its pop-up, steps
  // 3 and 4, and goes straight to the explanation. The tour goes on in either case.
  if (UserTimeActivityData_Utility::GetTimeActivityFunIndex(G::kRule).free != 0 || !isClaimable) return Go(5);
  SetTouchScrolling(rows, false);
  const Box reward = RestingBox(*first->m_btn_Reward1);
  GuideUI::ShowGuideUIMask(reward.centre, reward.size);
  GuideUI::HideGuideFinger();
  // With the finger hidden the tip is placed from the reward itself: a centre at 900 puts it at
  // 500.
  GuideUI::ShowGuideInfo(Lz().GetText(TipOf<G>("GuideTip21_002")), reward.centre.y - 400);
  GuideUI::SetBgAlpha(0.25f);
  return Go(3);
}

template <class G>
Next ExplainPassRows(Call&) {
  ui::List& rows = *PassRows<G>();
  ListAtTop(rows);
  // Switched off here as well, because a player who skipped the claim arrives with scrolling still
  // on, and the rows must not move under the mask.
  SetTouchScrolling(rows, false);
  const Box frame = RestingBox(rows);
  GuideUI::ShowGuideUIMask(frame.centre, frame.size);
  GuideUI::HideGuideFinger();
  // Measured from the list's upper edge, 120 above it: a centre at 800 and a height of 600 give
  // 800 - 300 - 120 = 380.
  GuideUI::ShowGuideInfo(Lz().GetText(TipOf<G>("GuideTip21_003")), frame.centre.y - frame.size.y / 2 - 120);
  GuideUI::TouchAreaContinue(kReadingTime);
  GuideUI::SetBgAlpha(0.25f);
  return Go(6);
}

template <class G>
Next ReleasePassRows(Call&) {
  // The overlay may be gone because the whole screen was closed, so the list is checked before its
  // scrolling is given back.
  if (const Ptr<ui::List> rows = PassRows<G>()) SetTouchScrolling(*rows, true);
  return Go(7);
}

template <class G>
Guide FunTour() {
  // Runs 1 to 7 in order for a player with a free reward to claim, and 1, 2, 5, 6, 7 for the
  // others. Step 7 waits for nothing, so the report follows the release of the rows.
  return {.key = "TActivityFun",
          .claim = WhileHubShown<G>,
          .steps = {PointAtHubButton<G>(1, &G::HubView::m_btn_Pass, "GuideTip21_001"),
                    {2, OnTop(G::kFun), PointAtFirstPassReward<G>},
                    {3, IsRewardShown, CloseAndGo(4)},
                    {4, IsRewardGone, GoOn(5)},
                    {5, OnTop(G::kFun), ExplainPassRows<G>},
                    {6, [](const Call&) { return !IsOverlayShown(); }, ReleasePassRows<G>},
                    {7, [](const Call&) { return true; }, EndingTour(kFunEvent)}}};
}

// The gift bags.

/// The price widget of a bag without a price: page 2 with a coupon against adverts, page 4 for an advert.
bool IsFreeOrAdvertBag(const ui::Component& bag, const ui::Component& price) {
  constexpr int kNoPricePage = 0, kCouponPage = 2, kAdvertPage = 4;
  // The controllers are found by name because the two generations' bag cells are unrelated types;
  // through the common component one test serves both.
  const int currency = price.FindController("c1_CurrencyType")->Index();
  return bag.FindController("c1_Type")->Index() == kNoPricePage && (currency == kCouponPage || currency == kAdvertPage);
}

template <class G>
Ptr<typename G::BagCell> FirstBag() {
  const Ptr<typename G::BagsView> view = PageOf<typename G::BagsView>(G::kBags);
  // The frame is tested before the list is read, so a screen that shows a single paid bag counts
  // as having no first bag.
  return view && G::BagFrame(*view) ? FirstCell<typename G::BagCell>(*G::BagList(*view)) : nullptr;
}

/// Shows the bag's own price and count again.
template <class G>
void RestoreFirstBag() {
  const Ptr<typename G::BagCell> bag = FirstBag<G>();
  if (!bag) return;
  // Undoes the price and count changes of PointAtFreeBag; the two must be kept in step. If the bag
  // is no longer there, nothing is left to undo.
  bag->m_CurrencyCom->FindController("c1_txtType")->SetIndex(0);
  bag->m_txt_Number->SetVisible(true);
}

template <class G>
Next PointAtFreeBag(Call&) {
  const Ptr<typename G::BagCell> bag = FirstBag<G>();
  // Decided before anything on the screen is changed, so a tour that ends here has nothing to
  // restore.
  if (!bag || !IsFreeOrAdvertBag(*bag, *bag->m_CurrencyCom)) return EndTour(kShopEvent);
  ui::List& bags = *G::BagList(*PageOf<typename G::BagsView>(G::kBags));
  ListAtTop(bags);
  SetTouchScrolling(bags, false);
  // Tells the screen that a guide is running before the bag can be pressed. As with the lottery's
  // flag, DisarmHolidayTours lowers it.
  GetUI<typename G::BagsScreen>()->SetInGuideOne(true);
  // For the length of the guide the bag shows a text in place of its price, and its count is
  // hidden. RestoreFirstBag turns both back once the reward is up.
  bag->m_CurrencyCom->FindController("c1_txtType")->SetIndex(1);
  UICommon_Utility::CurrencyComText(Cast<UI_CurrencyCom>(bag->m_CurrencyCom), Lz().GetText("ShopUI_012"), true);
  bag->m_txt_Number->SetVisible(false);
  MaskOn(*bag);
  // On the bag's own button, wherever its layout puts it.
  const Vec2 toButton = RestingBox(*bag->m_btn_buyTouch).centre - RestingBox(*bag).centre;
  // The finger's offset counts from the centre of the mask, which covers the whole bag. With the
  // bag's centre at (300, 400) and the button's at (300, 520), it is moved by (0, 120).
  GuideUI::ShowGuideFinger(toButton.x, toButton.y);
  // Tip and not PointerTip, which would show the finger again without the offset and so put it
  // back on the bag's centre.
  Tip(TipOf<G>("GuideTip22_002"), -400);
  GuideUI::SetBgAlpha(0.25f);
  return Go(3);
}

template <class G>
Guide ShopTour() {
  return {.key = "TActivityShop",
          .claim = WhileHubShown<G>,
          .steps = {PointAtHubButton<G>(1, &G::HubView::m_btn_GiftBag, "GuideTip22_001"),
                    {2, OnTop(G::kBags), PointAtFreeBag<G>},
                    {3, IsRewardShown,
                     [](Call&) {
                       const Ptr<typename G::BagsView> view = PageOf<typename G::BagsView>(G::kBags);
                       // Scrolling and the bag's look are restored while the reward pop-up is up,
                       // before the overlay closes. The screen may be hidden by then, hence the
                       // check; RestoreFirstBag makes its own.
                       if (view) SetTouchScrolling(*G::BagList(*view), true);
                       RestoreFirstBag<G>();
                       GuideUI::CloseGuideUI();
                       return Go(4);
                     }},
                    {4, IsRewardGone, EndingTour(kShopEvent)}}};
}

template <class G>
std::vector<Guide> Tours() {
  // Both generations come out of the same templates, so their tours have the same keys in the same
  // order.
  return {SignTour<G>(), DrawTour<G>(), RiskTour<G>(), TaskTour<G>(), FunTour<G>(), ShopTour<G>()};
}

}  // namespace

// Lowers the guide flags that the lottery and shop tours raise on their screens and that none of
// their steps lower. It covers both generations whichever was running, so the caller need not know
// which tour was under way; clearing a flag that was not set changes nothing.
void DisarmHolidayTours() {
  GetUI<TimeActivityDrawUI>()->inGuideOneRw = false;
  GetUI<TimeActivityTwoDrawUI>()->inGuideOneRw = false;
  GetUI<TimeActivityGiftBagUI>()->SetInGuideOne(false);
  GetUI<TimeActivityTwoGiftBagShopUI>()->SetInGuideOne(false);
}

std::vector<Guide> HolidayGuides(int generation) {
  // A generation other than 2 gets the first one's tours.
  return generation == 2 ? Tours<SecondGeneration>() : Tours<FirstGeneration>();
}

}  // namespace LobbyGuides
