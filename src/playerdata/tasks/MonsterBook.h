// The monster book: an entry opens when its enemy is met, and has a kill task for each difficulty (kill level 1 to 3).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

struct MonsterBookData;
struct TaskData;

namespace UserTaskData_Utility {

std::vector<Ptr<const MonsterBookData>> GetMonsterBookDataListByHeroID(std::string_view enemyId);
/// The enemy's first entry, or empty.
std::string GetMonsterBookIDByHeroID(std::string_view enemyId);
void UnlockMonsterBookByHeroID(std::string_view enemyId, bool noSave = false);
void AddMonsterBookKillCount(std::string_view enemyId, int killLevel, int kills, bool noSave = false);

Ptr<const TaskData> GetMonsterBookKillTask(std::string_view entryId, int killLevel);
bool IsMonsterBookUnlocked(std::string_view entryId);
/// The page of the entry's unlock reward. Unlike a TaskState: 0 locked, 1 claimed, 2 claimable.
int GetMonsterBookRewardState(std::string_view entryId);
bool HasMonsterBookRewardCanGet(std::string_view entryId);
bool IsMonsterBookAllTaskRewardGet(std::string_view entryId);

int GetMonsterBookChestGetIndex();
void SetMonsterBookChestGetIndex(int index);
/// A TaskState.
int GetMonsterBookChestState(Ptr<const TaskData> chest);
/// The first chest not claimed, or else the last; null without any.
Ptr<const TaskData> GetCurrentMonsterBookChestTask();

/// These grant, and return copies for showing; nothing if there is nothing to claim.
ItemList ClaimMonsterBookTaskReward(std::string_view taskId);
ItemList ClaimMonsterBookChestReward(Ptr<const TaskData> chest);

}  // namespace UserTaskData_Utility
