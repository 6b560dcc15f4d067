/*
 * Runs a holiday's daily sign-in, where a row of day cells and a separate last-day button share
 * the same rules. Init leads to InitNewYearUI, which draws both from the task rows and the stored
 * sign-in count. A press goes to Claim, which checks the count again, records the sign-in, grants
 * the reward and schedules a redraw. The day states are derived from stored data at each drawing
 * and not kept in the screen. Day numbers start from zero throughout and gain one only in the text
 * shown.
 */
#include "ui/screens/events/holiday/TimeActivitySignInUI.h"

#include <algorithm>

#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "views/NewYearUI/UI_DailySignInItem.h"
#include "views/NewYearUI/UI_RewardItem.h"
#include "views/NewYearUI/UI_TimeActivitySignInUI.h"
#include "views/TimeActivityTwoUI/UI_DailySignInItem_Two.h"
#include "views/TimeActivityTwoUI/UI_RewardItem_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoSignInUI.h"
#include "views/UI_RewardItemAll.h"

REGISTER_SCREEN(TimeActivitySignInUI);
REGISTER_SCREEN(TimeActivityTwoSignInUI);

using namespace UserTimeActivityData_Utility;

// The folder compiles as one unit, so what is this file's own has a namespace of its own.
namespace sign_in {

// The values double as page indexes of the cells' state controllers, so their order must match the
// views.
enum DayState { kClaimed, kClaimable, kLocked };

/// Days are claimed in order, one a calendar day.
DayState StateOf(std::string_view type, int day) {
  // The count of claimed days is also the index of the next one. With a count of 2, days 0 and 1
  // are claimed, day 2 is claimable unless today's sign-in is done, and later days are locked.
  const int count = GetSignInCount(type);
  if (day < count) return kClaimed;
  return day == count && !IsSignedInToday(type) ? kClaimable : kLocked;
}

// An index counted from zero, so 6 is the seventh day.
constexpr int kSeventhDay = 6;

/// The seventh day takes the last row when there are fewer than seven.
Ptr<const TaskData> RowOf(const TaskRows& rows, int day) {
  // With five rows the seventh day takes index 4, while the sixth, index 5, gets null. With nine
  // rows it still takes index 6, since the smaller value wins.
  if (day == kSeventhDay) return rows.empty() ? nullptr : rows[std::min(Count(rows) - 1, day)];
  return day < Count(rows) ? rows[day] : nullptr;
}

std::string DayText(int day) { return Lz().GetTextByParam("TaskUI_005", {ToText(day + 1)}); }

/// The reward screen comes first, then the goods, which are drawn first so that no placeholder is granted.
void GrantDay(const TaskData& row) {
  const ItemList items = UserItemData_Utility::GetItemsByKeyList(row.ChestReward, true);
  // Worked out before the goods are added, while the player's data does not yet include them.
  const ItemList fresh = UserItemData_Utility::GetNewListFromItemList(items);
  // The reward screen gets copies, so adding the originals below cannot alter what it shows.
  UICommon_Utility::ShowReward(UserItemData_Utility::CopyItemList(items), true, fresh, false, true);
  UserItemData_Utility::AddUserItemData(items);
}

}  // namespace sign_in

template <class V, class G, class D, class R>
void HolidaySignIn<V, G, D, R>::OnLoad() {
  this->PopIn(true);
  V& view = *this->view;
  this->HideOnClick(view.m_btn_Touch);
  view.m_txt_Exit->SetText(Lz().GetText("EndlessUI_007"));
  view.m_obj_Panel->m_txt_Title->SetText(Lz().GetText("TimeActivitySignInUI_001"));
  HolidayScreens::ShowArt(*view.m_obj_Panel->m_n7, G::Art("zy_wjtz02"));
  // Init is given the event type first, because the time text looks up the end time by it.
  this->Init(this->GetInitialActivityType());
  UpdateTextInfo();
}

template <class V, class G, class D, class R>
void HolidaySignIn<V, G, D, R>::InitNewYearUI() {
  if (!this->view) return;
  const Ptr<ui::List> days = this->view->m_obj_Panel->m_list_SignInItem;
  days->template SetRenderer<D>([this](int index, Ptr<D> cell) { RenderDay(index, cell); });
  // Set after the renderer, so the cells are drawn by it. The last day is not part of this count
  // and is filled in separately below.
  days->SetItemCount(kListDays);
  InitSevenDay();
}

template <class V, class G, class D, class R>
void HolidaySignIn<V, G, D, R>::RenderDay(int index, Ptr<D> cell) {
  const std::string& type = this->showTimeActivityType;
  const Ptr<const TaskData> row = sign_in::RowOf(GetSignInTasksData(type), index);
  cell->m_txt_Daily->SetText(sign_in::DayText(index));
  cell->onClick.Clear();
  // The old handler is already cleared here, so a day without a row shows as locked and does not
  // respond.
  if (!row) return cell->m_c1_State->SetIndex(sign_in::kLocked);

  // Passes false where GrantDay passes true: this list is just for display, and the goods to hand
  // out are made at the claim.
  const ItemList items = UserItemData_Utility::GetItemsByKeyList(row->ChestReward, false);
  if (!items.empty()) UICommon_Utility::FreshRewardItemAll(Cast<UI_RewardItemAll>(cell->m_obj_ItemAward), items[0]);
  cell->m_c1_State->SetIndex(sign_in::StateOf(type, index));
  // Locked and claimed days get a handler too, and Claim turns them away. The controller is tested
  // after the claim, as the cell may be gone by then.
  UI_Utility::OnClick(cell, *cell, [this, index, state = Ref<ui::Controller>(cell->m_c1_State)] {
    if (Claim(index) && state) state->SetIndex(sign_in::kClaimed);
  });
}

template <class V, class G, class D, class R>
void HolidaySignIn<V, G, D, R>::InitSevenDay() {
  auto& seventh = *this->view->m_obj_Panel->m_btn_SevenDays;
  const std::string& type = this->showTimeActivityType;
  const Ptr<const TaskData> row = sign_in::RowOf(GetSignInTasksData(type), kLastDay);
  // The button outlives each redraw, so without this the handlers would pile up and one press
  // would run several.
  seventh.onClick.Clear();
  if (!row) return seventh.m_c1_State->SetIndex(sign_in::kLocked);

  const sign_in::DayState state = sign_in::StateOf(type, kLastDay);
  seventh.m_txt_Daily->SetText(sign_in::DayText(kLastDay));
  seventh.m_c1_State->SetIndex(state);
  const ItemList items = UserItemData_Utility::GetItemsByKeyList(row->ChestReward, false);
  // The items and the state are captured by value, because the list may call the renderer after
  // this function has returned.
  seventh.m_list_Reward->template SetRenderer<R>([items, state](int index, Ptr<R> cell) {
    cell->m_c1_State->SetIndex(state);
    UICommon_Utility::FreshRewardItemAll(Cast<UI_RewardItemAll>(cell->m_obj_ItemAward), items.at(index));
  });
  seventh.m_list_Reward->SetItemCount(Count(items));
  UI_Utility::OnClick(this->view->m_obj_Panel->m_btn_SevenDays, this->whileLoaded,
                      [this, state = Ref<ui::Controller>(seventh.m_c1_State)] {
                        if (Claim(kLastDay) && state) state->SetIndex(sign_in::kClaimed);
                      });
}

template <class V, class G, class D, class R>
bool HolidaySignIn<V, G, D, R>::Claim(int day) {
  const std::string type = this->showTimeActivityType;
  // Judged from stored data and not from the drawn state, which may be out of date. Only the day
  // equal to the count passes, so days can be neither skipped nor claimed twice.
  if (IsSignedInToday(type) || GetSignInCount(type) != day) return false;
  const Ptr<const TaskData> row = sign_in::RowOf(GetSignInTasksData(type), day);
  // The row is checked before SignIn is called, so a day without a reward does not use up the
  // sign-in. If SignIn fails, nothing is granted.
  if (!row || !SignIn(type)) return false;
  sign_in::GrantDay(*row);
  // The short wait lets the press handler finish and mark its cell as claimed before Init redraws
  // the cells and replaces their handlers.
  DelayedRefreshInit(0.05f);
  return true;
}

template <class V, class G, class D, class R>
void HolidaySignIn<V, G, D, R>::DelayedRefreshInit(float delay) {
  // Owned by the view, so a refresh that is due after the screen has closed never comes.
  Delay(this->whileLoaded, delay, [this] { this->Init(this->showTimeActivityType); });
}

template <class V, class G, class D, class R>
void HolidaySignIn<V, G, D, R>::UpdateTextInfo() {
  if (this->view)
    this->view->m_obj_Panel->m_txt_Time->SetText(
        HolidayScreens::TimeLeft(UserActivity_Utility::GetTimeActivityEndTime(this->showTimeActivityType)));
}

// Each version names its own day and reward cell classes, which the renderers above need as exact
// types.
template class HolidaySignIn<NewYearUI::UI_TimeActivitySignInUI, HolidayOne, NewYearUI::UI_DailySignInItem,
                             NewYearUI::UI_RewardItem>;
template class HolidaySignIn<TimeActivityTwoUI::UI_TimeActivityTwoSignInUI, HolidayTwo,
                             TimeActivityTwoUI::UI_DailySignInItem_Two, TimeActivityTwoUI::UI_RewardItem_Two>;
