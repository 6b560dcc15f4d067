// Keeps the device's local notifications in step with the save. Each reminder replaces its earlier self.
#pragma once

namespace CommonData_Utility {

void AppPushMessageEnergy();
void AppPushMessageGoOnPatrol();
void AppPushMessageLongPeriodOfInactivity3Days();
void AppPushMessageLongPeriodOfInactivity7Days();
/// Noon of the first holiday event's last day.
void AppPushMessageHolidayNewYear();

}  // namespace CommonData_Utility
