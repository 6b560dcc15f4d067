// The dialogs for a player who is short of something. `pos` names the place of the spend for the statistics.
#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace UICommon_Utility {

/// Offers to go to the gem store; `suc` runs just before that.
void ShowDemTip(Action suc = {}, Action close = {}, std::string_view noText = {});

/// Offers the missing coins for gems. `fail` runs instead if the gems will not do.
void ShowGemConvertCoinTip(int needCoin, Action suc, Action close, Action fail, bool showCoin, std::string_view pos);

/// Offers `count` of `itemType` at `ratio` of `payType` each. Without the means, `fail` runs and a toast says so.
void ShowGemConvertItemTypeTip(std::string_view payType, std::string_view itemType, float ratio, int count, Action suc,
                               Action close, Action fail, std::string_view pos);

}  // namespace UICommon_Utility
