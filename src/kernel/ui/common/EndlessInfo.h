// The endless lobby's info panel.
#pragma once

#include "engine/core/Object.h"

class UI_FormationInfo;
struct UserItemData;

namespace UICommon_Utility {

/// Describes a hero or a function gear. `index` is the place that the panel points at.
void ShowEndlessInfo(Ptr<UI_FormationInfo> panel, Ptr<const UserItemData> userItem, bool isHero, int index);

}  // namespace UICommon_Utility
