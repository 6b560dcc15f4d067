// The VIP and SVIP memberships. Both end at 23:59:59 of their last day. Where a function takes `vipOrSVip`,
// true means VIP.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "playerdata/save/UserItemData.h"

struct Membership;

namespace UserVipData_Utility {

bool IsVipActive();
bool IsSVipActive();
bool IsAnyVipActive();
/// The last second of the membership; 0 if it was never held.
int64_t GetVipTime();
int64_t GetSVipTime();
/// 23:59:59 of the day `addVipDay` days after `baseTime`.
int64_t GetVipEndOfDayTimestamp(int addVipDay, int64_t baseTime);

/// Starts the membership from now, whether or not one is running.
void SetVipTime(int addVipDay);
void SetSVipTime(int addVipDay);
/// Extends a running membership or starts one, and counts the first for its task.
void AddMembershipDays(const Membership& card, int days);
/// Hands out the perks that come once, at the start.
void SetVipImmAbility();
void SetSVipImmAbility();
/// Uses granted card items: they extend a running membership or start one.
void VipCardDeal(const ItemPtr& vipCardItem);
void SVipCardDeal(const ItemPtr& vipCardItem);
/// Emitted after a card item was used, for the VIP screen to redraw itself.
Event<>& OnCardUsed();

/// Books a real-money purchase of any kind.
void VipRechargeStatistics(float value);
/// The price of everything bought so far.
float GetCumRecharge();

/// 1 once today's reward is claimed.
int GetToDayVIPReward();
int GetToDaySVIPReward();
void SetToDayVIPReward();
void SetToDaySVIPReward();
/// On a new day: counts the membership's days for the tasks and opens the daily claim again.
void ReSetToDayVIPReward();
void ReSetToDaySVIPReward();

/// The daily reward keys. With `finish`, the coupon is left out once its free use in the store is spent.
std::vector<std::string> GetVipOrSVip_DayItemRw(bool vipOrSVip, bool finish);
/// The reward key that comes with buying the membership.
std::string GetVipOrSVip_ImmItemRw(bool vipOrSVip);
/// For showing: the purchase reward, the daily coupon and the daily reward.
std::vector<std::string> GetVipOrSVipItemRw(bool vipOrSVip);
/// One line of text per perk.
std::vector<std::string> GetVipAbilityInfos();
std::vector<std::string> GetSVipAbilityInfos();

/// A member's battle speed: the figure shown (`isShowOrReal` true) or the factor applied.
float GetBattleTimeSpeed(bool isShowOrReal, bool isSVip);
/// Whether the player has reached the stage that raises members' speed and gives everybody the old one.
bool GetBattleSpeedUpgrade();
float GetBattleCommonTimeSpeed(bool isShowOrReal);

}  // namespace UserVipData_Utility
