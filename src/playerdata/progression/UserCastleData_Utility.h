// The player's castle and its skins.
#pragma once

#include <string>

#include "engine/core/Object.h"

struct CastleSkinData;

namespace UserCastleData_Utility {

std::string GetCastleSkinIcon(Ptr<const CastleSkinData> data);

}  // namespace UserCastleData_Utility
