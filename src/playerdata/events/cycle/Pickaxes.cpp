/*
 * Counts, regrows, spends and buys back the pickaxes, which are held as ordinary inventory items.
 * Refreshing begins the turn if needed and then grants what has grown back since
 * pickaxeRecoverTick; spending refreshes first, so the count it checks is current. When a turn
 * ends, the leftovers are exchanged for a reward that is parked in the exploration's state.
 * Claiming empties that cache and then grants its contents.
 */
#include "playerdata/events/cycle/Pickaxes.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Console.h"
#include "engine/core/Date.h"
#include "kernel/MyTime.h"
#include "playerdata/events/EventRecords.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/events/cycle/ExplorationRules.h"
#include "playerdata/events/cycle/RecycleCache.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "services/analytics/ActivityEvents.h"

namespace UserCycleActivityData_Utility {
namespace {

int PickaxesHeld() { return std::max(UserItemData_Utility::GetItemCount(UserItemType::Pickaxe), 0); }

int RuleNumber(float GameRuleData::*column, int least, int withoutRule) {
  const Ptr<const GameRuleData> rule = GetExplorationRule();
  // The lower limit applies after rounding, and the fallback only if the rule row is missing. A
  // recovery time of 0.2 minutes rounds to 0 and is raised to 1, so the interval that
  // RecoverPickaxes divides by is never 0.
  return rule ? std::max(RoundToInt((*rule).*column), least) : withoutRule;
}

void SetRecoveryClock(int64_t time) {
  EditExplorationPersistData([&](ExplorationPersistData& state) { state.pickaxeRecoverTick = time; });
}

/// Grants the pickaxes that have come back, and returns the seconds until the next.
int64_t RecoverPickaxes(int cap) {
  const ExplorationPersistData state = GetExplorationPersistData();
  const int64_t now = MyTime::SystemTime();
  const int64_t interval = GetExplorationPickaxeRecoverIntervalSeconds();
  // A clock that was never set, or lies in the future because the time went back, counts as no
  // time passed. It is then restarted at the present.
  const bool isClockSound = state.pickaxeRecoverTick > 0 && state.pickaxeRecoverTick <= now;
  const int64_t elapsed = isClockSound ? now - state.pickaxeRecoverTick : 0;

  // Whole intervals become pickaxes and the rest is carried over. With 600 seconds per pickaxe and
  // 1500 passed, 2 come back if there is room, the clock is set to 300 seconds ago, and the next
  // is due in 300. If the cap is reached, the rest is dropped.
  const int recovered = std::min(Saturate(elapsed / interval), cap - PickaxesHeld());
  if (recovered > 0) {
    GrantPickaxes(recovered);
    TrackSdkUtility::exploration_pickaxe_get("AutoRegen", recovered, PickaxesHeld(), state.turn);
  }

  const bool isFull = PickaxesHeld() >= cap;
  const int64_t intoInterval = isFull ? 0 : elapsed % interval;
  // While no interval has been completed, this gives the stored time again and nothing is written,
  // so frequent refreshes do not cause a save each time.
  if (now - intoInterval != state.pickaxeRecoverTick) SetRecoveryClock(now - intoInterval);
  return isFull ? 0 : interval - intoInterval;
}

/// What the pickaxes left at a turn's end buy back; nothing for no item or no amount.
ItemList RecycleRewardFor(int pickaxesLeft) {
  const int amount = SaturatingMultiply(pickaxesLeft, GetExplorationPickaxeRecycleItemCountPerPickaxe());
  const std::string type = GetExplorationRecycleItemType();
  if (amount < 1 || type.empty()) return {};
  // Three pickaxes at 2 gems each make the key "Gem_6".
  return BuildExplorationRewardByKey(fmt::format("{}_{}", type, amount));
}

}  // namespace

int GetExplorationPickaxeCap() { return RuleNumber(&GameRuleData::F2, 1, ExplorationDefaultPickaxeCap); }

int64_t GetExplorationPickaxeRecoverIntervalSeconds() {
  return RuleNumber(&GameRuleData::F3, 1, ExplorationDefaultPickaxeRecoverMinute) * kSecondsPerMinute;
}

int GetExplorationPickaxeRecycleItemCountPerPickaxe() {
  const Ptr<const GameRuleData> rule = GetExplorationRule();
  // RuleNumber does not fit here: it rounds before it compares, so 0.8 would become 1, while here
  // it has to give 0.
  if (!rule) return 1;
  return rule->F4 >= 1 ? RoundToInt(rule->F4) : 0;  // A fraction of an item per pickaxe buys nothing back.
}

std::string GetExplorationRecycleItemType() {
  const Ptr<const GameRuleData> rule = GetExplorationRule();
  if (!rule || rule->F7.empty()) return UserItemType::Gem;
  const std::string type(Trim(rule->F7));
  // The type is tested by building a key for one piece of it; a type that fails falls back to
  // gems, so leftovers still buy something.
  if (UserItemData_Utility::CreatUserItemDataByKey(type + "_1")) return type;
  Console::Warning("ExplorationRule F7 无法解析兑换道具类型: {}，将回退为 Gem", rule->F7);
  return UserItemType::Gem;
}

std::string GetExplorationUtcDayKey() { return Date::Format(MyTime::SystemTime(), "%Y%m%d"); }

PickaxeState RefreshExplorationPickaxeState() {
  EnsureExplorationTurnState();
  const int cap = GetExplorationPickaxeCap();
  // At the cap the clock is left alone and grows stale, which is why TryConsumeExplorationPickaxe
  // restarts it.
  const bool recovers = PickaxesHeld() < cap && GetCycleActivityOpenState(CycleActivityType::ExplorationOpen);
  const int64_t untilNext = recovers ? RecoverPickaxes(cap) : 0;
  return {PickaxesHeld(), cap, untilNext};
}

void GrantPickaxes(int count) {
  // Callers pass the cap less the number held, which is 0 when full and negative above the cap: 5
  // less 7 is -2.
  if (count < 1) return;
  UserItemData_Utility::AddUserItemData(
      {UserItemData_Utility::CreateItem(UserItemType::Pickaxe, UserItemType::Pickaxe, count)});
}

bool TryConsumeExplorationPickaxe(int count) {
  if (count <= 0) return true;
  const PickaxeState before = RefreshExplorationPickaxeState();
  if (before.currentCount < count) return false;

  UserItemData_Utility::ReduceUserItemCount(UserItemType::Pickaxe, count);
  // Dropping below the cap starts the wait for the next pickaxe. Without the restart, the stale
  // clock could return the spent one at once. Going from 4 to 3 of 5 leaves the clock running, so
  // the time already waited still counts.
  if (before.currentCount >= before.pickaxeCap && PickaxesHeld() < before.pickaxeCap)
    SetRecoveryClock(MyTime::SystemTime());
  return true;
}

void CompensateExplorationPickaxeRewardIfNeeded(int turn) {
  if (turn < 1) return;
  const ExplorationPersistData before = GetExplorationPersistData();
  const int left = PickaxesHeld();
  const bool wasSettled = before.compensatedTurn == turn;
  if (!wasSettled) TrackSdkUtility::exploration_end(left, std::max(before.currentFloor, 1), turn);
  // A settled turn is taken up again only if pickaxes are held and no buy-back is waiting. The end
  // of the turn is reported on the first settlement alone.
  if (wasSettled && (!before.recycleRewardJsonList.empty() || left <= 0)) return;
  const bool tookPart = before.turn == turn;
  // Someone who never began this turn and holds nothing gets only the mark, so the stored floor
  // and any unclaimed buy-back stay untouched.
  if (!tookPart && left < 1) {
    if (!wasSettled)
      EditExplorationPersistData([turn](ExplorationPersistData& state) { state.compensatedTurn = turn; });
    return;
  }

  // The reward is worked out from the count taken above, and then the pickaxes are removed. A
  // repeated call finds none left and returns early.
  const ItemList reward = RecycleRewardFor(left);
  EventRecords::RemoveAll(UserItemType::Pickaxe);
  EditExplorationPersistData([&](ExplorationPersistData& state) {
    if (!tookPart && !wasSettled) state.turn = turn;
    // The cache holds what this turn bought back: a turn that bought nothing leaves it empty.
    if (reward.empty()) state.recycleRewardJsonList.clear();
    RecycleCache::Append(state.recycleRewardJsonList, reward);
    state.compensatedTurn = turn;
    state.pickaxeRecoverTick = MyTime::SystemTime();
  });
}

ItemList GetExplorationRecycleRewardPreview() {
  return RecycleCache::Read(GetExplorationPersistData().recycleRewardJsonList);
}

void AppendExplorationRecycleRewardCache(const ItemList& items) {
  EditExplorationPersistData(
      [&](ExplorationPersistData& state) { RecycleCache::Append(state.recycleRewardJsonList, items); });
}

bool ShouldShowExplorationRecyclePop() { return !GetExplorationRecycleRewardPreview().empty(); }

ItemList TakeExplorationRecycleRewardSnapshot() {
  const ItemList items = UserItemData_Utility::RemoveRepeat(GetExplorationRecycleRewardPreview());
  // The cache is emptied before the items are handed over, so a second claim finds nothing to
  // grant. The caller now holds the only copy and has to grant it.
  ClearExplorationRecycleRewardCache();
  return items;
}

ClaimedItems TryClaimExplorationRecycleReward() { return RecycleCache::Grant(TakeExplorationRecycleRewardSnapshot()); }

void ClearExplorationRecycleRewardCache() {
  EditExplorationPersistData([](ExplorationPersistData& state) { state.recycleRewardJsonList.clear(); });
}

}  // namespace UserCycleActivityData_Utility
