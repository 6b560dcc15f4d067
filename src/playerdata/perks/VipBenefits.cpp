// What a membership gives, as the tables describe it: the rewards, perk texts and speeds of UserVipData_Utility.h.
#include "config/ConfigModule.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/shop/VIPData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "playerdata/perks/Membership.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/ResourceStores.h"

namespace UserVipData_Utility {
namespace {

Ptr<const VIPData> CardRow(bool isVip) {
  return VIPDataHandler::Instance().Get((isVip ? kVipMembership : kSVipMembership).tableType);
}

/// The item of the coupon store whose free use is part of the daily reward.
Ptr<const StoreData> DailyCoupon(bool isVip) {
  return StoreDataHandler::Instance().Get(ReplaceAll(CardRow(isVip)->Perquisite2, "Store_", ""));
}

/// F1 and F2 are the speed shown and applied; F4 and F5 the same once stage F3 is passed.
const GameRuleData& SpeedRule(bool isSVip) { return GameRule(isSVip ? "BattleSpeedSVIP" : "BattleSpeedVIP"); }

bool IsSpeedUpgraded(const GameRuleData& speed) {
  return GameSettings().abtest2_b && Contains(UserDoc().levelProgress.unLockLevels, ToText(speed.F3 + 1));
}

/// The text's placeholders take the shown speed, then `figures` in their order; its "_B" form adds the stage past
/// which the speed rises (F6) and the risen speed (F7).
std::vector<std::string> PerkLines(const std::string& textKey, const GameRuleData& speed, std::vector<float> figures) {
  const bool mentionsUpgrade = GameSettings().abtest2_b;
  figures.insert(figures.begin(), speed.F1);
  std::vector<std::string> values;
  for (const float figure : figures) values.push_back(ToText(figure));
  if (mentionsUpgrade) {
    values.resize(5);
    values.push_back(StageRewardDataHandler::Instance().GetStateLevel(ToText(speed.F3)));
    values.push_back(ToText(speed.F4));
  }
  return Split(Lz().GetTextByParam(mentionsUpgrade ? textKey + "_B" : textKey, values), '_');
}

/// Rounded, as 0.15f times 100 would read "15.000001".
float PatrolBonusPercent(std::string_view ruleKey) { return Round(GameRule(ruleKey).F1 * 100.0, 3); }

}  // namespace

std::vector<std::string> GetVipOrSVip_DayItemRw(bool vipOrSVip, bool finish) {
  std::vector<std::string> keys = {CardRow(vipOrSVip)->Reward};
  const Ptr<const StoreData> coupon = DailyCoupon(vipOrSVip);
  if (!finish || kNoAdCouponStore.NextUse(*coupon) == StoreItemState::Free) keys.push_back(coupon->Reward);
  return keys;
}

std::string GetVipOrSVip_ImmItemRw(bool vipOrSVip) {
  const ShopDataHandler& shop = ShopDataHandler::Instance();
  return (vipOrSVip ? shop.GetVipShopData() : shop.GetSVipShopData())->Reward.at(0);
}

std::vector<std::string> GetVipOrSVipItemRw(bool vipOrSVip) {
  return {GetVipOrSVip_ImmItemRw(vipOrSVip), DailyCoupon(vipOrSVip)->Reward, CardRow(vipOrSVip)->Reward};
}

std::vector<std::string> GetVipAbilityInfos() {
  return PerkLines("VIPUI_100", SpeedRule(false), {PatrolBonusPercent("AFKRewardsVIP")});
}

std::vector<std::string> GetSVipAbilityInfos() {
  const float patrolHours = GameRule("AFKRewardsTimeSVIP").F1 / 60;
  return PerkLines(
      "VIPUI_101", SpeedRule(true),
      {PatrolBonusPercent("AFKRewardsSVIP"), patrolHours, GameRule("StaminaSVIP").F1, GameRule("SVIPEndlessMode").F1});
}

float GetBattleTimeSpeed(bool isShowOrReal, bool isSVip) {
  const GameRuleData& speed = SpeedRule(isSVip);
  if (IsSpeedUpgraded(speed)) return isShowOrReal ? speed.F4 : ParseFloat(speed.F5);
  return isShowOrReal ? speed.F1 : speed.F2;
}

bool GetBattleSpeedUpgrade() { return IsSpeedUpgraded(SpeedRule(false)); }

float GetBattleCommonTimeSpeed(bool isShowOrReal) { return isShowOrReal ? SpeedRule(false).F1 : SpeedRule(false).F2; }

}  // namespace UserVipData_Utility
