// The count of chests that the shop's eggs have added. The save has no place for it, so it is always 0.
#pragma once

namespace UserChestData_Utility {

inline void SetAllAddCount(int /*normal*/, int /*good*/, int /*excellent*/) {}
inline int GetAllAddCount() { return 0; }

}  // namespace UserChestData_Utility
