/*
 * Keeps two values in separate key/value records: an end time that is set anew from the current
 * time, and a speed factor whose stored 0 reads back as 1.
 */
#include "playerdata/perks/UserSpeedTimeData_Utility.h"

#include "config/vocabulary/KVkeyType.h"
#include "kernel/MyTime.h"
#include "playerdata/save/KeyValues.h"

namespace UserSpeedTimeData_Utility {

constexpr std::string_view kChosenSpeedKey = "InGameSpeedScale";

void SetSpeedTime() { EditUserKVData(KVkeyType::SpeedTime)->l = MyTime::SystemTime() + kSpeedUpSeconds; }

int64_t GetSpeedTime() { return GetUserKVData(KVkeyType::SpeedTime)->l; }

void SetSpeedScale(float scale) { EditUserKVData(kChosenSpeedKey)->v = scale; }

float GetSpeedScale() {
  const float scale = GetUserKVData(kChosenSpeedKey)->v;
  return scale == 0 ? 1 : scale;
}

}  // namespace UserSpeedTimeData_Utility
