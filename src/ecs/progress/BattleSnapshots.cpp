/*
 * Copies a running battle's board and level into a snapshot, stores it as JSON under the mode's
 * key, and reads it back. Both modes share the slot code and differ in key, log name and campaign
 * flag; the campaign also stores statistics and skips early stages. Reading checks in steps: the
 * text must parse, the parts must be present and within reach, and the tables must know the
 * values. A snapshot that fails any step is deleted, so callers get either a usable battle or
 * null.
 */
#include "ecs/progress/BattleSnapshots.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/game/GameCore.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "ecs/progress/SnapshotValues.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/save/UserItemData.h"

namespace {

/// One mode's place in the store.
struct SnapshotSlot {
  std::string_view key;
  std::string_view logName;
  bool isCampaign;

  void Write(const BattleSaveData& snapshot) const {
    Debuger::Warn(fmt::format("创建{}", logName));
    KeyValueStore::Instance().SetText(key, json::Stringify(snapshot));
  }

  std::shared_ptr<BattleSaveData> Read() const;

  void Delete() const {
    Debuger::Warn(fmt::format("清除{}", logName));
    KeyValueStore::Instance().Delete(key);
  }
};

constexpr SnapshotSlot kCampaignSlot{InGameMainSaveDataUtility::SaveKey, "普通模式快照", true};
constexpr SnapshotSlot kEndlessSlot{InGameEndlessSaveDataUtility::SaveKey, "快照", false};

template <class... Lists>
bool HaveNoNulls(const Lists&... lists) {
  // logical_not is true for a null pointer, so a list passes when none of its elements is null. An
  // empty list passes.
  return (std::ranges::none_of(lists, std::logical_not()) && ...);
}

/// No board reaches this far from its middle. A cell beyond it is damage, and the board's arithmetic would overflow.
bool IsWithinReach(const FormationGridData& cell) {
  constexpr int kFarthestCell = 100;
  // Comparing with both bounds avoids taking an absolute value, which would overflow for the
  // lowest int. So 100 and -100 pass, and 101 does not.
  const auto isNear = [](int coordinate) { return coordinate >= -kFarthestCell && coordinate <= kFarthestCell; };
  return isNear(cell.x) && isNear(cell.y);
}

bool IsComplete(const BattleSaveData& snapshot) {
  const Ptr<const FormationComponent> board = snapshot.fomationComData;
  const Ptr<const LevelComponent> level = snapshot.levelComData;
  // The order matters: board and level are tested before their lists are read, and gridList is
  // known to hold no nulls before its cells are dereferenced.
  return board && level &&
         HaveNoNulls(board->heroList, board->exHeroList, board->funGearList, board->gridList, board->roleList,
                     board->exAddRoleList, board->newAddSpTileList, board->hasChooseList, level->levelEvoDatas,
                     level->nowEnemyCreatDatas, level->willCreatEnemys, level->waveWinRw) &&
         std::ranges::all_of(board->gridList, [](const auto& cell) { return IsWithinReach(*cell); });
}

std::shared_ptr<BattleSaveData> SnapshotSlot::Read() const {
  if (!KeyValueStore::Instance().Has(key)) return nullptr;
  // This text stands when the JSON parses but IsComplete refuses it.
  std::string problem = "its board or its level is incomplete, or a cell lies off any board";
  auto snapshot = json::TryParse<BattleSaveData>(KeyValueStore::Instance().GetText(key), &problem);
  if (snapshot && IsComplete(*snapshot)) {
    const std::optional<std::string> unservable = SnapshotValues::FindUnservable(*snapshot, isCampaign);
    if (!unservable) {
      Debuger::Warn(fmt::format("加载{}", logName));
      return std::make_shared<BattleSaveData>(std::move(*snapshot));
    }
    problem = "the tables know no such value: " + *unservable;
  }
  Debuger::Warn(fmt::format("The stored battle {} cannot be resumed: {}", key, problem));
  // Deleted at once, so that the next Load finds no key and the player is not asked about it
  // again.
  Delete();
  return nullptr;
}

/// The player's wall; an enemy's may be standing too.
Ptr<UnitComponent> FindCastleWall(const FormationComponent& formation) {
  const Ptr<EcsWorld> world = GameCore::World();
  if (!world) return nullptr;
  const Ptr<EcsEntity> wall =
      formation.WallID != -1 ? world->GetEntityByID(formation.WallID) : world->GetSingleCompoentEntity<WallComponent>();
  return wall ? wall->Get<UnitComponent>() : nullptr;
}

BattleSaveData TakeSnapshot(const FormationComponent& formation, const LevelComponent& level) {
  // Board and level are copied, so the snapshot does not hold the live components themselves.
  // Without a wall, hp keeps its -1.
  BattleSaveData snapshot{std::make_shared<FormationComponent>(formation), std::make_shared<LevelComponent>(level)};
  if (const Ptr<UnitComponent> wall = FindCastleWall(formation)) snapshot.hp = wall->hp;
  // A system clock set back would make this negative: a battle set up at 1000 and saved at 940
  // gives -60, stored as 0.
  snapshot.playedTime = std::max<std::int64_t>(MyTime::SystemTime() - GameKnowledgeData::battleStatTime, 0);
  return snapshot;
}

template <class Save>
void SaveRunningBattle(Save save) {
  const Ptr<EcsWorld> world = GameCore::World();
  if (const Ptr<FormationComponent> formation = world ? world->GetSingleCompoent<FormationComponent>() : nullptr) {
    // A world with a board must also have a LevelComponent, as it is dereferenced without a test.
    save(*formation, *world->GetSingleCompoent<LevelComponent>());
  }
}

bool IsStageResumable(std::string_view stageId) {
  const float firstStage = GameRule("UnlockBattleRecover").F1;
  // An infinite rule value lets every stage be saved, and has to be handled before the conversion
  // to int. Otherwise the ID is compared as a number: with a rule of 10003, stage 10002 is refused
  // and 10003 accepted, while an ID that is no number is refused.
  if (firstStage == INFINITY) return true;
  const std::optional<int> stage = TryParseInt(stageId);
  return stage && *stage >= ToInt(firstStage);
}

}  // namespace

std::int64_t BattleSaveData::PlayedTimeAt(std::int64_t now) const {
  // The clock counts up from 0, so a start before that is damage too.
  const std::int64_t start = std::max<std::int64_t>(fomationComData ? fomationComData->inGameTime : 0, 0);
  // For a battle begun at 1000 and read at 1600, up to 600 seconds are believed; 700 counts as 0.
  if (playedTime >= 0 && playedTime <= now - start) return playedTime;
  Debuger::Warn(fmt::format("The stored battle's {} s played cannot be, {} s after it began; it counts none",
                            playedTime, now - start));
  return 0;
}

namespace InGameMainSaveDataUtility {

void SaveNow() {
  SaveRunningBattle([](auto& formation, auto& level) { Save(formation, level, InGameTaskStatisUtility::data()); });
}

void Save(const FormationComponent& formation, const LevelComponent& level, const InGameTaskStatisData& statistics) {
  // Returns before anything is written, so a snapshot already in the store stays there.
  if (!IsStageResumable(level.nowLevelID)) return;
  Debuger::Warn("当前关卡ID:" + level.nowLevelID);
  BattleSaveData snapshot = TakeSnapshot(formation, level);
  snapshot.inGameTaskStatisData = std::make_shared<InGameTaskStatisData>(statistics);
  kCampaignSlot.Write(snapshot);
}

// Looks for the key alone, so a damaged snapshot counts as existing until Load has deleted it.
bool IsExist() { return KeyValueStore::Instance().Has(SaveKey); }

std::shared_ptr<InGameMainSaveData> Load() { return kCampaignSlot.Read(); }

void Clear() {
  // Both flags go down with the snapshot, so that neither a finished restore nor a pending write
  // outlasts it.
  needLoadLevel = false;
  triggerSave = false;
  kCampaignSlot.Delete();
}

}  // namespace InGameMainSaveDataUtility

namespace InGameEndlessSaveDataUtility {

void SaveNow() { SaveRunningBattle(Save); }

void Save(const FormationComponent& formation, const LevelComponent& level) {
  // No stage limit applies here, and the statistics stay null.
  kEndlessSlot.Write(TakeSnapshot(formation, level));
}

bool IsExist() { return KeyValueStore::Instance().Has(SaveKey); }

std::shared_ptr<InGameEndLessSaveData> Load() { return kEndlessSlot.Read(); }

void Clear() {
  triggerSave = false;
  kEndlessSlot.Delete();
}

}  // namespace InGameEndlessSaveDataUtility
