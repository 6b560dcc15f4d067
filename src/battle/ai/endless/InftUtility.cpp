/*
 * Puts units on the endless mode's lanes, decides when the speed-up is offered, and carries
 * rewards from a won wave to the end of the run. A won wave yields items and, at set intervals,
 * closed chests whose drawn keys travel as text in the item's data. The run's end opens the
 * chests, adds the contents to the player's items and leaves lists for the lobby. A flag on the
 * rule entity keeps that from being paid twice. The two lane-choosing functions share one test for
 * units still without a lane.
 */
#include "battle/ai/endless/InftUtility.h"

#include "battle/combat/BuffKit.h"
#include "battle/combat/physics/PhyUtility.h"
#include "battle/combat/search/UnitUtility.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/BTFSMComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/RuleComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskCounters.h"
#include "services/analytics/BattleEvents.h"

namespace InftUtility {
namespace {

struct BonusChest {
  float GameRuleData::*period;
  std::string_view pool;  ///< Also the key of its draw counter.
  std::string_view itemType;
};

constexpr BonusChest kBonusChests[] = {
    {&GameRuleData::F1, KVkeyType::EndlessBonus2, UserItemType::ChallengeChest1},
    {&GameRuleData::F2, KVkeyType::EndlessBonus3, UserItemType::ChallengeChest2},
    {&GameRuleData::F3, KVkeyType::EndlessBonus4, UserItemType::ChallengeChest3},
    {&GameRuleData::F4, KVkeyType::EndlessBonus5, UserItemType::ChallengeChest4},
};

template <class Component>
Ptr<Component> OrBattlesOwn(Ptr<Component> given) {
  // Without a world a null argument stays null, which AwaitsLane and IsAbleInftSpeed take as a no.
  return given || !GameCore::World() ? given : GameCore::World()->GetSingleCompoent<Component>();
}

bool AwaitsLane(const EcsEntity& unit, Ptr<LevelComponent> level, Ptr<FormationComponent> board) {
  const Ptr<TeamComponent> team = unit.Get<TeamComponent>();
  return level && level->isInft && board && team && !team->InTrack();
}

// F9 is a comma-separated list: piece 0 is the margin below the best wave, piece 1 the speed.
std::string SpeedUpSetting(int field) { return Split(GameRule("EndlessMode").F9, ',').at(field); }

/// Empty when its pool has no rows.
ItemList DrawChest(const BonusChest& chest, bool isTask) {
  const std::string pool = UserEndlessData_Utility::GetCurrentSeasonRewardPool(chest.pool);
  // Read before it is raised below, so it counts only the draws before this one. Without isTask it
  // stays, and the next draw starts from the same count.
  const int earlierDraws = ToInt(UserTaskData_Utility::GetSingleTaskCount(chest.pool));
  const std::vector<std::string> keys = LotteryDataHandler::Instance().GetLottertBonus(pool, earlierDraws);
  if (keys.empty()) return {};

  ItemList drawn = UserItemData_Utility::CreatUserItemListByKey({fmt::format("{}_1", chest.itemType)});
  drawn.at(0)->data = Join(keys, ",");
  if (isTask) UserTaskData_Utility::AddSingleTaskCount(chest.pool, 1);
  return drawn;
}

ItemList WithChestsOpened(const ItemList& collected) {
  ItemList rewards;
  for (const ItemPtr& item : collected) {
    if (Contains(item->tableID, "ChallengeChest")) {
      Append(rewards, UserItemData_Utility::GetItemsByKeyList(SplitNonEmpty(item->data, ','), true));
    } else {
      rewards.push_back(std::make_shared<UserItemData>(*item));  // The result screen still reads the original.
    }
  }
  return rewards;
}

void RecordWave(int wave) {
  int& best = EditUserDoc().endlessData->maxWave;
  best = std::max(best, wave);
  // The season gets this run's wave as it is, while maxWave keeps the higher one: with a best of
  // 30, a run to 12 passes 12 here.
  UserEndlessData_Utility::SetEndlessSeasonMaxWave(wave);
  Debuger::Log(fmt::format("无尽模式结束： maxWave:{}", best));
}

/// False when the run has ended before.
bool StopRules() {
  const Ptr<EcsEntity> rules = GameCore::World()->GetSingleCompoentEntity<RuleComponent>();
  if (!rules) return true;
  rules->Get<BTFSMComponent>()->ban = true;
  // Sets the flag and hands back its old value: the first call finds false and returns true, the
  // next finds true and returns false.
  return !std::exchange(rules->Get<RuleComponent>()->isSettled, true);
}

}  // namespace

int GetTrackIndexByPos(Vec3 pos) {
  using namespace PhyUtility;
  // A bound belongs to the band on its left, so x equal to mapSizeTrackLeft is still band 0. Bands
  // count from 0, unlike lanes, which count from 1.
  if (pos.x > mapSizeTrackLeft && pos.x <= mapSizeTrackRight) return 1;
  return pos.x > mapSizeTrackRight && pos.x <= mapSizeXRight ? 2 : 0;
}

Vec3 GetPosByTrackLimit(Vec3 pos, int group) {
  using namespace PhyUtility;
  static constexpr std::array<std::pair<float, float>, 4> kBounds{{{mapSizeXLeft, mapSizeXRight},
                                                                   {mapSizeXLeft, mapSizeTrackLeft1},
                                                                   {mapSizeTrackLeft2, mapSizeTrackRight1},
                                                                   {mapSizeTrackRight2, mapSizeXRight}}};
  // Row 0 is the whole field and rows 1 to 3 are the lanes; for any other group, such as -1, the
  // position stays as it is.
  if (HasIndex(kBounds, group)) pos.x = Clamp(pos.x, kBounds[group].first, kBounds[group].second);
  return pos;
}

void HeroTrackDeal(Ptr<EcsEntity> target, Ptr<LevelComponent> level, Ptr<FormationComponent> formation,
                   int forceGroup) {
  const Ptr<FormationComponent> board = OrBattlesOwn(formation);
  if (!AwaitsLane(*target, OrBattlesOwn(level), board)) return;
  // Doors count from 0 and lanes from 1, so a nearest door of 2 means lane 3. Any other forceGroup
  // is used as it stands.
  const int lane =
      forceGroup == kNearestLane ? UnitUtility::GetNestPos(board->doorPos, PosOf(target)).index + 1 : forceGroup;
  target->Get<TeamComponent>()->group = lane;
  if (const Ptr<FRigidComponent> body = target->Get<FRigidComponent>()) body->useTrack = lane;
  if (const Ptr<AIComponent> ai = target->Get<AIComponent>()) ai->followTarget = -1;
}

int HeroWillToTrack(Ptr<EcsEntity> target, Ptr<LevelComponent> level, Ptr<FormationComponent> formation) {
  const Ptr<FormationComponent> board = OrBattlesOwn(formation);
  if (!AwaitsLane(*target, OrBattlesOwn(level), board)) return 0;
  const Ptr<WallComponent> wall = GameCore::World()->Get<WallComponent>(board->WallID);
  std::vector<int> blocked = wall ? wall->blockUpGate : std::vector<int>();
  std::erase(blocked, 0);  // The left door stands whenever no open one is nearer.
  // Only predicts, and leaves the unit as it is. With doors 0 and 1 blocked just 1 is ruled out,
  // so the choice is between 0 and 2; with all three blocked it falls to 0, which is lane 1.
  return UnitUtility::GetNestPos(board->doorPos, PosOf(target), blocked).index + 1;
}

bool IsAbleInftSpeed(Ptr<LevelComponent> level) {
  level = OrBattlesOwn(level);
  // With a best wave of 30 and a margin of 10, nowWave must be below 20: wave 19 still has the
  // speed-up, wave 20 does not.
  return level && level->isInft && UserDoc().endlessData->maxWave - ParseInt(SpeedUpSetting(0)) > level->nowWave;
}

float RealityInftSpeed() { return ParseFloat(SpeedUpSetting(1)); }

ItemList GetWaveWinReward(int wave, bool isTask) {
  const GameRuleData& bonus = GameRule("EndlessModeBonus");
  ItemList rewards = UserItemData_Utility::RemoveRepeat(UserItemData_Utility::GetItemsByKeyList({bonus.F5}, false));
  for (const BonusChest& chest : kBonusChests) {
    const int period = ToInt(bonus.*chest.period);
    // With periods of 5 and 10, wave 10 brings both chests and wave 15 just the first. A period of
    // 0 turns a chest off, and the test also keeps the remainder from dividing by 0.
    if (period > 0 && wave % period == 0) Append(rewards, DrawChest(chest, isTask));
  }
  return rewards;
}

void DealOverSaveRw(Ptr<LevelComponent> level, Ptr<FormationComponent> formation) {
  if (!StopRules()) return;
  level = OrBattlesOwn(level);
  formation = OrBattlesOwn(formation);

  const ItemList rewards = WithChestsOpened(level->waveWinRw);
  RecordWave(level->nowWave);
  // Has to look before AddUserItemData, after which the rewards would no longer be new to the
  // player.
  UICommon_Utility::lobbyShowNewGetItems = UserItemData_Utility::GetNewListFromItemList(rewards);
  UserItemData_Utility::AddUserItemData(rewards);
  UICommon_Utility::lobbyShowGetItems = rewards;
  TrackSdkUtility::endless_end(MyTime::SystemTime() - formation->inGameTime, level->nowWave, formation->heroList,
                               formation->funGearList);
}

}  // namespace InftUtility
