// The saved state of the hero draw, and the hints of the draw page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace UserDivinationData_Utility {

/// Today's video draws, and their cooldown.
int GetDayLottery();
void SetDayLottery();
void ReSetDayLottery();
void SetDivinationByVideTime();
int64_t GetDivinationByVideTime();

/// Pity counters. N: draws since the last hero. M: draws since the last hero of the guaranteed rarity.
void SetDivinationNGet(int index);
void SetDivinationMGet(int index);
int GetDivinationNData();
int GetDivinationMData();
void ReSetDivinationNGet();
void ReSetDivinationMGet();

/// The chests opened by today's videos: the indexes claimed, as text.
void SetDivinationChestGet(int index);
std::vector<std::string> GetDivinationData();
void RefreshData();
bool GetRedBoxHeroShow();
bool GetRedBoxGearShow();

/// Whether a video draw, or a king coupon, is waiting.
bool GetIsShowDivinationUIHeroBtnRedPoin();
bool GetIsShowDivinationUIKingBtnRedPoin();
/// Whether the player can afford ten draws and has not seen that hint today.
bool GetLotteryHeroTen();
bool GetLotteryFunGearTen();
bool GetLotteryKingTen();

}  // namespace UserDivinationData_Utility
