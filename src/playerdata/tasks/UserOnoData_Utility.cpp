/*
 * Stores one whole number as a float in a key/value record, which is exact up to 16,777,216.
 */
#include "playerdata/tasks/UserOnoData_Utility.h"

#include "engine/core/Math.h"
#include "playerdata/save/KeyValues.h"

namespace UserOnoData_Utility {

constexpr char kExpKey[] = "OnoGameExp";

int OnoExp() { return ToInt(GetUserKVData(kExpKey)->v); }
void SaveOnoExp(int exp) { EditUserKVData(kExpKey)->v = static_cast<float>(exp); }

}  // namespace UserOnoData_Utility
