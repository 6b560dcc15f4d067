// The gear draw, whose loot improves with the number of draws made; its daily counters; and the gears' effect texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

namespace UserFunGearData_Utility {

struct LotteryLevelInfo {
  /// The draw level, counted from 0.
  int index = 0;
  /// The draws between this level and the next; 0 at the top.
  int bandWidth = 0;
};

LotteryLevelInfo GetLotteryLevelInfo();
/// One draw. The caller counts it first and grants the items afterwards.
ItemList LotteryFunGear();

/// Today's video draws, and their cooldown.
int GetDayLottery();
void SetDayLottery();
void ReSetDayLottery();
void SetFunGearByVideTime();
int64_t GetFunGearByVideTime();
bool GetLotteryIsShowRedPoint();

/// The chests opened by today's videos: the indexes claimed, as text.
void SetFunGearChestGet(int index);
std::vector<std::string> GetFunGearGetData();
void RefreshData();

/// The gear's effect text at the player's level of it. Any `cF` other than -1 replaces that base value, and then no
/// growth is added. `isShowLvUpInfo` appends what the next level brings, in colour.
std::string GetFunGearsInfo(std::string_view funGearId, bool isShowLvUpInfo, float cF1 = -1, float cF2 = -1,
                            float cF3 = -1, float cF4 = -1);
/// Removes the spans of the given colours ("#5BE478"), with their text.
std::string RemoveColorText(std::string richText, const std::vector<std::string>& colorHexs);

}  // namespace UserFunGearData_Utility
