// The holiday screens that the lobby opens. Each exists in two generations, and an event has those of its hub.
#pragma once

#include <string>
#include <string_view>

class ScreenQueue;

namespace HolidayScreens {

bool IsTimeActivityTwo(std::string_view activityType);
/// The event's screen of a kind such as "ShopUI": "TimeActivityShopUI" or "TimeActivityTwoShopUI".
std::string NameOf(std::string_view kind, std::string_view activityType);

/// Queues the open event's pop-up if it is due. That leaves no room for the pass in this run.
void QueuePopUp(ScreenQueue& queue);
/// Queues its pass, a few times at most, for a player who does not hold it.
void QueuePass(ScreenQueue& queue);

}  // namespace HolidayScreens
