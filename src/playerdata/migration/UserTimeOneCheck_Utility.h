// Repairs stored times that lie implausibly far ahead, left by play on a device whose clock ran fast.
// Nothing here saves: the migration does, at its end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "playerdata/save/UserKVData.h"

struct UserData;

namespace UserTimeOneCheck_Utility {

/// All repairs but the endless season's. Young saves are left alone.
void AdapterDeal_TimeCheck(UserData& doc);

void FixEnergy(UserData& doc, int64_t now);
void FixPatrolTime(UserData& doc, int64_t now);
/// The three boosts and their ad cooldown.
void FixLimitedTime(UserData& doc, int64_t now);
void FixSpeedTime(UserData& doc, int64_t now);
/// Needs the server's time, and does nothing without it.
void FixVipAndSvipTimeData(UserData& doc, int64_t now);
/// The ad cooldowns of the draws and stores.
void FixShopAndDivnationTime(UserData& doc, int64_t now);
void FixEndlessTime(UserData& doc, int64_t now);

std::optional<int64_t> TryParseEndlessSeasonTime(std::string_view text);
void LogTimeFix(std::string_view key, std::string_view oldValue, std::string_view newValue, int64_t now);
/// Finds or creates the record in `doc`, which need not be the live document.
KVRecord GetUserKVData(UserData& doc, std::string_view key);

}  // namespace UserTimeOneCheck_Utility
