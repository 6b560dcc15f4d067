// The plugin's notification calls. The desktop keeps what is planned, by id and for this run, and shows none of it.
#pragma once

#include <map>
#include <string>
#include <string_view>

class Mishaps;
class NativePlugin;

/// Called directly, on the main thread. A call that fails throws.
class NotificationBridge {
 public:
  struct Notification {
    double dueTime;  ///< By the device's clock.
    std::string title;
    std::string content;
  };

  /// The Android version that this host behaves like: the first on which notifications need a permission.
  static constexpr int SDK_INT = 33;

  NotificationBridge(NativePlugin& plugin, Mishaps& mishaps) : plugin(plugin), mishaps(mishaps) {}

  void initialize() { Begin("initialize"); }
  /// How many notifications stand planned.
  int rescheduleAll();
  /// How many were dropped.
  int cleanExpiredNotifications();

  bool scheduleNotification(int id, int delaySeconds, std::string_view title, std::string_view content);
  void cancelNotification(int id);
  void cancelAllNotifications();

  bool hasNotificationPermission();
  /// The first request of a run is answered by a message, as a dialog would be.
  void requestNotificationPermission();
  void openNotificationSettings() { Begin("openNotificationSettings"); }
  bool canScheduleExactAlarms();

  /// Joined by commas.
  std::string getScheduledNotificationIds();
  std::string getSystemInfo();

  const std::map<int, Notification>& Planned() const { return planned; }

 private:
  void Begin(std::string_view operation);

  NativePlugin& plugin;
  Mishaps& mishaps;
  std::map<int, Notification> planned;
  bool isPermitted = true;
  bool hasAsked = false;
};
