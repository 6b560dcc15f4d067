// Granted items fly to their counters, which climb as the icons arrive.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct UserItemData;

namespace UICommon_Utility {

// What a counter shows now: the owned amount, less what is still in the air.
int GetCoinUICount();
int GetGemUICount();
int GetEnergyUICount();
int GetNoAdUICount();
int GetExpUICount();

/// Item cards start from the given point.
void ShowFlyByItemDatas(const std::vector<std::shared_ptr<UserItemData>>& list, bool banTouch = false,
                        float startPosX = -1, float startPosY = -1);
/// Where task points and cycle-event points fly to.
void SetApPos(Vec2 pos);
void SetCycleApPos(Vec2 pos);

/// Blocks touches from now on, and through the next flight.
void BanTouchWhenFly();
bool IsFlyingCanTouch();

}  // namespace UICommon_Utility
