/*
 * Holds the parts of the holiday screens that need no view type: finding the shown hub, opening a
 * screen by name, and the clock checks behind the frame's update. Opening takes two steps, showing
 * the screen and then binding it through `Init`, which fills it when its generation covers the
 * event. The checks share the screen's event type, its timer and the day of its last fill. `Init`
 * notes that day, and the update then asks once a second whether it has passed.
 */
#include "ui/screens/events/holiday/HolidayScreen.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/Date.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace HolidayScreens {

HolidayHubScreen* ShownHub(std::string_view hubName) {
  const Ptr<UILogicBase> screen = UIModule::Instance()->GetUI(hubName);
  // Null also for a shown screen that is no hub. The plain pointer keeps nothing alive, so use it
  // at once and do not store it.
  return screen && screen->isShow ? dynamic_cast<HolidayHubScreen*>(screen.Get()) : nullptr;
}

void RefreshHubPacks(std::string_view hubName) {
  if (HolidayHubScreen* hub = ShownHub(hubName)) {
    hub->UpdateBtnRedPoint();
    hub->UpdateGiftBagButtonState();
  }
}

std::string InitialActivityType(std::string_view shownBefore) {
  if (!shownBefore.empty()) return std::string(shownBefore);
  return UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault();
}

std::string TimeLeft(int64_t endTime) {
  constexpr float kCalmDays = 1;
  return UICommon_Utility::GetTimeActivityColorRemainingTimeString(endTime, kCalmDays, "#ffffff", "#FF5579");
}

void ShowCount(ui::TextField& text, std::string_view itemType) {
  text.SetText(ToText(UserItemData_Utility::GetItemCount(itemType)));
}

void ShowArt(ui::Loader& loader, std::string_view name, std::string_view extension) {
  loader.SetUrl(ResPath::GetItem_UIBG(name, extension));
}

void TellPeriodIsOver() { UI_Utility::ShowTip(Lz().GetText("TimeActivityMainUI_005")); }

bool Open(std::string_view uiName, std::string_view activityType) {
  // Copied because the argument may view the target screen's own event field, which showing the
  // screen can rewrite.
  const std::string type(activityType);
  TimeActivityScreen* screen = ShowEventScreen<TimeActivityScreen>(uiName);
  // Comes after showing, because `Init` fills nothing without a view.
  if (screen) screen->Init(type);
  return screen;
}

bool OpenGiftBags(std::string_view uiName, std::string_view activityType, std::string_view giftBagID) {
  // Copies, since the screen may overwrite what they refer to.
  const std::string type(activityType), bagID(giftBagID);
  TimeActivityGiftBagScreen* screen = ShowEventScreen<TimeActivityGiftBagScreen>(uiName);
  if (screen) screen->Init(type, bagID);
  return screen;
}

}  // namespace HolidayScreens

// The frame closes a screen by this period unless the screen overrides `IsOver`; the hub goes by
// the screen period below instead.
bool HolidayLogic::IsPlayPeriodOpen() const { return UserActivity_Utility::IsTimeActivityOpen(showTimeActivityType); }

bool HolidayLogic::IsScreenPeriodOpen() const {
  return UserActivity_Utility::IsTimeActivityUIOpen(showTimeActivityType);
}

bool HolidayLogic::Tick(float seconds) {
  // The timer restarts at 0 and drops the excess: frames of 0.4 s fire at 1.2 s, and a stall of 5
  // s fires once, not five times. There is one timer per screen, so calls with different intervals
  // would disturb each other.
  if ((timer += Time::Delta()) < seconds) return false;
  timer = 0;
  return true;
}

void HolidayLogic::NoteFilledDay() { filledDay = Date::DayNumber(MyTime::SystemTime()); }

bool HolidayLogic::HasDayTurned() {
  const int64_t today = Date::DayNumber(MyTime::SystemTime());
  // Day 0 means never filled, so the first question then only records today. Filled on day 100,
  // the screen gets true once on day 101 and false for the rest of it. A clock set back does not
  // count as a new day.
  const bool turned = filledDay != 0 && today > filledDay;
  filledDay = today;
  return turned;
}
