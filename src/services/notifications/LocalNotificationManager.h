// Reminders that the device shows while the player is away. Where there is no native side, nothing happens.
#pragma once

#include <string_view>

namespace LocalNotificationManager {

/// Lets the native side plan again what it has stored, and drop what has expired.
void Init();
void RequestPermission();
/// At most one notification is pending per id.
void Schedule(int id, int delaySeconds, std::string_view title, std::string_view body);
void Cancel(int id);
/// Has no effect: reminders are replaced one by one.
void CancelAll();

}  // namespace LocalNotificationManager
