// Carries out notification calls on the native side. A call that fails is logged and gives a neutral result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace AndroidLocalNotificationManager {

/// Every other call does this first, once a run.
void InitializeNotificationSystem();

bool ScheduleNotification(int id, int delaySeconds, std::string_view title, std::string_view content);
void CancelNotification(int id);
void CancelAllNotifications();

bool HasNotificationPermission();
/// The answer comes back as a native message.
void RequestNotificationPermission();
void OpenNotificationSettings();
bool CanScheduleExactAlarms();

std::string GetScheduledNotificationIds();
/// A JSON object.
std::string GetSystemInfo();
void PrintSystemInfo();

/// Notifications with fixed ids and texts.
void ScheduleStaminaFullNotification();
void CancelStaminaNotification();
void ScheduleDailyLoginReminder();
/// `eventTime` is in Unix seconds; a time that has passed plans nothing.
void ScheduleEventNotification(int64_t eventTime, std::string_view eventName);
void TestNotification();

}  // namespace AndroidLocalNotificationManager
