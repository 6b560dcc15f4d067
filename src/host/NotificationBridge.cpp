/*
 * Keeps planned notifications in a map and answers questions from it. Calls open with Begin, which
 * takes the mishap for their name and throws before any state changes;
 * requestNotificationPermission reads its mishap itself. The isPermitted flag that it sets decides
 * whether new notifications are accepted.
 */
#include "host/NotificationBridge.h"

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "host/NativePlugin.h"

void NotificationBridge::Begin(std::string_view operation) {
  if (mishaps.Take(operation).fails) throw std::runtime_error("The notification service is unavailable.");
}

int NotificationBridge::rescheduleAll() {
  Begin("rescheduleAll");
  return Count(planned);
}

int NotificationBridge::cleanExpiredNotifications() {
  Begin("cleanExpiredNotifications");
  // Due entries stay planned until this call or a cancel removes them. One due exactly now is
  // kept.
  return static_cast<int>(
      std::erase_if(planned, [](const auto& entry) { return entry.second.dueTime < Time::WallClock(); }));
}

bool NotificationBridge::scheduleNotification(int id, int delaySeconds, std::string_view title,
                                              std::string_view content) {
  Begin("scheduleNotification");
  // An id that is already planned is overwritten. At clock time 1000, a delay of 60 gives a
  // dueTime of 1060.
  if (isPermitted) planned[id] = {Time::WallClock() + delaySeconds, std::string(title), std::string(content)};
  return isPermitted;
}

void NotificationBridge::cancelNotification(int id) {
  Begin("cancelNotification");
  planned.erase(id);
}

void NotificationBridge::cancelAllNotifications() {
  Begin("cancelAllNotifications");
  planned.clear();
}

bool NotificationBridge::hasNotificationPermission() {
  Begin("hasNotificationPermission");
  return isPermitted;
}

void NotificationBridge::requestNotificationPermission() {
  const Mishap mishap = mishaps.Take("requestNotificationPermission");
  // The exchange marks the request as made and tells whether one came before. Later requests end
  // here silently, unless the mishap cancels: that withdraws the permission and announces it.
  if (std::exchange(hasAsked, true) && !mishap.cancels) return;
  isPermitted = !mishap.cancels;
  plugin.Announce(json::Value::Object({{"Func", "OnNotificationPermissionResult"}, {"granted", isPermitted}}));
}

bool NotificationBridge::canScheduleExactAlarms() {
  Begin("canScheduleExactAlarms");
  return true;
}

std::string NotificationBridge::getScheduledNotificationIds() {
  Begin("getScheduledNotificationIds");
  std::vector<std::string> ids;
  // The map is sorted, so ids come out ascending, whatever the order of planning.
  for (const auto& [id, notification] : planned) ids.push_back(ToText(id));
  return Join(ids, ",");
}

std::string NotificationBridge::getSystemInfo() {
  Begin("getSystemInfo");
  return json::Value::Object({{"host", "desktop"}, {"permitted", isPermitted}, {"planned", Count(planned)}}).Dump();
}
