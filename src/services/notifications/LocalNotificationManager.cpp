/*
 * Passes reminders on to AndroidLocalNotificationManager, while Init talks to the host's bridge
 * directly.
 */
#include "services/notifications/LocalNotificationManager.h"

#include "engine/core/Console.h"
#include "host/Host.h"
#include "services/notifications/AndroidLocalNotificationManager.h"

namespace LocalNotificationManager {

void Init() {
  const Ptr<Host> host = Host::Instance();
  if (!host) return;
  // An exception ends the remaining steps but does not reach the caller. This path leaves the
  // Android manager's own mark unset, so that manager's first call initialises the bridge again.
  Guarded([&] {
    host->notifications.initialize();
    Console::Debug("[LocalNotification] Android recovered {} notifications", host->notifications.rescheduleAll());
    host->notifications.cleanExpiredNotifications();
  });
}

void RequestPermission() { AndroidLocalNotificationManager::RequestNotificationPermission(); }

void Schedule(int id, int delaySeconds, std::string_view title, std::string_view body) {
  // The result is dropped; a failure shows up only in the log.
  AndroidLocalNotificationManager::ScheduleNotification(id, delaySeconds, title, body);
}

void Cancel(int id) { AndroidLocalNotificationManager::CancelNotification(id); }

void CancelAll() {}

}  // namespace LocalNotificationManager
