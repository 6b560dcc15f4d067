/*
 * Decides which features are open from two tables that pair a feature name with a test, and
 * records finished tutorial steps and gears already used. IsUnUnlock asks the state gates first
 * and their answer is final; the progress gates matter only while tutorials are on. Tutorial steps
 * are a list in the user document, while gear use is a key value for each gear.
 */
#include "playerdata/features/FeatureGates.h"

#include <optional>

#include "config/ConfigModule.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/FunName.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/features/PlayCounters.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserPiggyBank_Utility.h"

namespace UserData_Utility {
namespace {

// The test is a plain function pointer, so table lambdas cannot capture anything. It runs anew on
// each question, and no answer is cached.
struct Gate {
  std::string_view feature;
  bool (*isOpen)();
};

// A stage counts as reached when its number, as text, is in the unlocked list, whether or not it
// has been beaten.
bool HasReached(int stage) { return Contains(UserDoc().levelProgress.unLockLevels, ToText(stage)); }

/// For a rule that names the last stage before the feature.
bool HasPassed(float stage) { return HasReached(ToInt(stage + 1)); }

bool SellsForMoney() { return !ConfigModule::Instance()->Platform_IsWx(); }

// Having paid before opens these offers even below stage 10007, but not on a platform where
// SellsForMoney is false.
bool IsReadyForPaidOffers() {
  return SellsForMoney() && (HasReached(10007) || UserVipData_Utility::GetCumRecharge() > 0);
}

// If F1 were 10020, this would ask whether stage 10021 is unlocked.
bool IsEliteOpen() { return HasPassed(GameRule("DifficultyLevelUnlock").F1); }

bool IsCycleEventOpen(std::string_view type) {
  return GameKnowledgeData::inifGameGmEnter || UserCycleActivityData_Utility::GetCycleActivityOpenState(type);
}

bool IsSprintOpen() {
  // Tested here too, because the flag inside IsCycleEventOpen would still leave the second
  // condition to decide.
  if (GameKnowledgeData::inifGameGmEnter) return true;
  return IsCycleEventOpen("LimitTimeSprint") && UserCycleActivityData_Utility::ShouldKeepLimitTimeSprintEntry();
}

/// These come and go with the state of the game, whether tutorials are on or off.
constexpr Gate kStateGates[] = {
    {FunName::King, [] { return !UserKingData_Utility::GetGroupKing().empty(); }},
    {FunName::StageGift, [] { return SellsForMoney() && UserGiftBagData_Utility::GetGiftBagShowCoverUI(); }},
    {FunName::CycleChallenger, [] { return IsCycleEventOpen("ThemeChallenge"); }},
    {FunName::CycleGiftBag, [] { return IsCycleEventOpen("LimitTimeGiftPack"); }},
    {FunName::CycleExploration, [] { return IsCycleEventOpen("ExplorationOpen"); }},
    {FunName::CycleSprint, IsSprintOpen},
};

/// These open one by one as the tutorials introduce them.
constexpr Gate kProgressGates[] = {
    {FunName::Hero, [] { return HasReached(10001); }},
    {FunName::Divination, [] { return HasReached(10001); }},
    {FunName::Shop, [] { return HasReached(10002); }},
    {FunName::FunGear, [] { return HasReached(10003); }},
    {FunName::TimeLimitBuff, [] { return HasReached(10004) || GetFailedTime() > 0; }},
    {FunName::InGameSpeed, [] { return HasReached(10004); }},
    {FunName::Task, [] { return HasReached(10005); }},
    {FunName::Archive, [] { return HasReached(10005); }},
    {FunName::Ranked, [] { return HasReached(10005); }},
    {FunName::DivinationKing, [] { return HasReached(10006); }},
    {FunName::Fun, IsReadyForPaidOffers},
    {FunName::Vip, IsReadyForPaidOffers},
    {FunName::SpStore, [] { return HasReached(10009); }},
    {FunName::Patrol, [] { return HasReached(10010); }},
    {FunName::PiggyBank, [] { return HasReached(10010) && UserPiggyBank_Utility::GetPiggyBankOpenType(); }},
    {FunName::FirstBuy, [] { return SellsForMoney() && UserGiftBagData_Utility::GetShowFirstTimePurchaseGiftPack(); }},
    {FunName::Degree, IsEliteOpen},
    {FunName::EliteDegree, IsEliteOpen},
    {FunName::EliteRanked, [] { return Contains(UserDoc().levelProgress2.unLockLevels, "20002"); }},
    {FunName::NightmareDegree, [] { return HasPassed(GameRule("DifficultyLevelUnlock").F2); }},
    {FunName::EndLess, [] { return HasPassed(GameRule("EndlessMode").F1); }},
    {FunName::DailyBuff, [] { return HasPassed(GameRule("DailyTroopsBUFF").F1); }},
    {FunName::Sticker, [] { return HasReached(ToInt(GameRule("LimitTimeGiftPack").F1)); }},
};

/// Nothing if the feature has no gate in the list.
std::optional<bool> Ask(const auto& gates, std::string_view feature) {
  // Only the matching gate's test runs. A name listed twice would be answered by its first entry.
  const auto gate = std::ranges::find(gates, feature, &Gate::feature);
  return gate == std::end(gates) ? std::nullopt : std::optional(gate->isOpen());
}

constexpr std::string_view kGearsKnownFromTheStart[] = {"10002", "10003", "60001", "10007"};

std::string UsedGearKey(std::string_view gearId) { return std::string("UseGear").append(gearId); }

}  // namespace

bool IsUnUnlock(std::string_view id) {
  if (const std::optional<bool> isOpen = Ask(kStateGates, id)) return *isOpen;
  // A feature in neither table is open with tutorials off and closed with them on, so a new
  // feature needs a gate to open during tutorials.
  return !IsGuidance() || Ask(kProgressGates, id).value_or(false);
}

// The general setting and the player's own save must both allow tutorials.
bool IsGuidance() { return Settings().IsGuidance && !UserDoc().banGuide; }

bool IsEndGuide(std::string_view key) { return !IsGuidance() || Contains(UserDoc().nowGuide, key); }

void EndGuide(std::string_view key) {
  // This check keeps a step from being listed twice. With tutorials off each step already counts
  // as done, so nothing is recorded, and the step would be pending again if tutorials came back
  // on.
  if (!IsEndGuide(key)) {
    Debuger::Log(fmt::format("结算引导{}", key));
    UserDoc().nowGuide.emplace_back(key);
  }
  SaveData();
}

std::vector<std::string> GetFunGears() {
  std::vector<std::string> gears = UserDoc().funGear.battleFunGears;
  // Empty and locked slots are dropped from a copy, so an index in the result is not a slot
  // number.
  std::erase_if(gears, [](const std::string& slot) { return slot.empty() || slot == kLockedSlot; });
  return gears;
}

bool IsUseGear(std::string_view gearId) {
  // The listed gears count as used without a stored flag; the others need the value 1 that
  // SetUseGear writes.
  return std::ranges::count(kGearsKnownFromTheStart, gearId) > 0 || GetUserKVData(UsedGearKey(gearId))->v == 1;
}

void SetUseGear(std::string_view gearId) { SetUserKVData(UsedGearKey(gearId), 1); }

}  // namespace UserData_Utility
