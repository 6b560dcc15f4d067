/*
 * Picks the first event whose screens are open and queues its pop-up or its pass. Both read the
 * isShowPopUp flag: a queued pop-up clears it and the pass needs it set, so calling QueuePopUp
 * first keeps the two from coming together.
 */
#include "lobby/HolidayScreens.h"

#include "lobby/ScreenQueue.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/features/FeatureGates.h"

namespace HolidayScreens {

using namespace UserActivity_Utility;
using namespace UserTimeActivityData_Utility;

bool IsTimeActivityTwo(std::string_view activityType) {
  return GetTimeActivityMainUIName(activityType) == "TimeActivityTwoMainUI";
}

std::string NameOf(std::string_view kind, std::string_view activityType) {
  // For "FunUI" this gives "TimeActivityTwoFunUI" when the event's hub is the second one, else
  // "TimeActivityFunUI".
  return std::string(IsTimeActivityTwo(activityType) ? "TimeActivityTwo" : "TimeActivity").append(kind);
}

void QueuePopUp(ScreenQueue& queue) {
  if (!*isShowPopUp) return;
  const std::string holiday = GetFirstOpenTimeActivityUIType();
  if (holiday.empty() || !GetTimeActivityUIPopUpState(holiday)) return;
  queue.EnqueueTimeActivityUI(NameOf("PopUpUI", holiday), holiday);
  isShowPopUp = false;
}

void QueuePass(ScreenQueue& queue) {
  constexpr int kMostPushes = 3;
  const std::string holiday = GetFirstOpenTimeActivityUIType();
  if (!*isShowPopUp || !IsTimeActivityOpen(holiday) || !UserData_Utility::IsEndGuide("TActivityShop")) return;
  // A player who holds just one of the two tiers is still offered the pass.
  if (IsActivateTimeActivityFun(holiday) && IsActivateTimeActivitySVIPFun(holiday)) return;

  const std::string pass = NameOf("FunUI", holiday);
  if (GetTimeActivityUIUpNumber(holiday, pass) >= kMostPushes) return;
  queue.EnqueueTimeActivityUI(pass, holiday);
  SetTimeActivityUIUpNumber(holiday, pass);
}

}  // namespace HolidayScreens
