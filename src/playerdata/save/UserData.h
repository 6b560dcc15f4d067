// The save document: everything the game knows about its player between runs. See docs/save.md.
// Times are seconds of the game clock (Timestamp_Utility.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "playerdata/save/UserItemData.h"
#include "playerdata/save/UserKVData.h"

/// A formation seat or gear slot that is not open yet. An open one is empty text.
inline constexpr std::string_view kLockedSlot = "Lock";

/// Progress in one difficulty of the campaign.
struct UserLevelProgressData {
  std::string nowLevelID;
  /// In the order they were unlocked.
  std::vector<std::string> unLockLevels;
  int nowWave = 0;
  int hasGetRewardIndex = 0;
  int levelDegree = 0;

  JSON_FIELDS(nowLevelID, unLockLevels, nowWave, hasGetRewardIndex, levelDegree)
};

struct UserEnergyData {
  /// When the next point is due.
  int64_t lastTime = 0;
  int maxEnergy = 0;

  JSON_FIELDS(lastTime, maxEnergy)
};

struct UserHeroGroupData {
  int nowIndex = 0;
  /// Formations: seats joined by "|", the king's first.
  std::vector<std::string> groups;
  std::string kingId;

  JSON_FIELDS(nowIndex, groups, kingId)
};

struct UserCastleData {
  std::string useHeroID;
  int hpLevel = 1;
  int level = 1;
  std::string useSkinID;
  int useSkinIndex = 0;
  /// The three skill slots.
  std::vector<std::string> skillSkinList;

  JSON_FIELDS(useHeroID, hpLevel, level, useSkinID, useSkinIndex, skillSkinList)
};

struct UserExpLevelData {
  int level = 0;
  /// All experience ever gained.
  int exp = 0;

  JSON_FIELDS(level, exp)
};

struct UserFunGearData {
  /// The battle slots: a gear id, empty or locked.
  std::vector<std::string> battleFunGears;
  int lotteryCount = 0;

  JSON_FIELDS(battleFunGears, lotteryCount)
};

struct UserTaskData {
  std::string id;
  int count = 0;
  /// How many of the task's targets are claimed.
  int getIndex = 0;

  JSON_FIELDS(id, count, getIndex)
};

/// Per fund (level, adventure, endless): the first unclaimed row of its three tracks, and its two passes.
struct UserFundData {
  int indexList1 = 0, indexList2 = 0, indexList3 = 0;
  bool vip1 = false, vip2 = false;
  bool riskVip1 = false, riskVip2 = false;
  int indexRiskList1 = 0, indexRiskList2 = 0, indexRiskList3 = 0;
  bool endVip1 = false, endVip2 = false;
  int indexEndList1 = 0, indexEndList2 = 0, indexEndList3 = 0;

  JSON_FIELDS(indexList1, indexList2, indexList3, vip1, vip2, riskVip1, riskVip2, indexRiskList1, indexRiskList2,
              indexRiskList3, endVip1, endVip2, indexEndList1, indexEndList2, indexEndList3)
};

struct UserPratolData {
  /// When the running patrol began, in seconds; 0 before the first.
  int64_t startMsTs = 0;
  int todayRapidPatrolTimes_Video = 0;
  int todayRapidPatrolTimes_Energy = 0;

  JSON_FIELDS(startMsTs, todayRapidPatrolTimes_Video, todayRapidPatrolTimes_Energy)
};

struct UserEndlessData {
  int endlessRef = 0;
  ItemList heroList;
  ItemList gearList;
  std::vector<std::string> enemyList;
  int maxWave = 0;
  int endlesschallenge = 0;

  JSON_FIELDS(endlessRef, heroList, gearList, enemyList, maxWave, endlesschallenge)
};

struct UserBuffHeroData {
  ItemList heroList, endlessheroList;
  std::vector<std::string> toMorrowHeroList, toMorrowendlessHeroList, afterHeroList, afterEndlessHeroList;
  ItemList weekHeroList, weekEndlessHeroList, kingBuffHero;

  JSON_FIELDS(heroList, endlessheroList, toMorrowHeroList, toMorrowendlessHeroList, afterHeroList, afterEndlessHeroList,
              weekHeroList, weekEndlessHeroList, kingBuffHero)
};

struct UserData {
  /// The player's id for the server and analytics.
  std::string openId;
  int area = 0;
  std::string icon;
  std::string name;
  /// The server time of a login answer.
  int64_t nowTime = 0;
  /// The tutorial steps that are done.
  std::vector<std::string> nowGuide;
  /// The days on which the game was started.
  int loginDay = 0;
  int loginTimes = 0;
  int gameTime = 0;
  ItemList itemList;
  UserLevelProgressData levelProgress;
  UserEnergyData energy;
  UserHeroGroupData heroGroup;
  std::vector<std::string> skillTree;
  std::vector<KVRecord> kvDatas;
  UserCastleData castle;
  UserExpLevelData userExpLevel;
  UserFunGearData funGear;
  std::vector<std::shared_ptr<UserTaskData>> taskList;
  UserFundData fund;
  /// Counts the uploads of the cloud copy. The format's version is the record "UserDataVersion".
  int64_t dataVersion = 0;
  std::string googleOpenId;
  std::string appleOpenId;
  /// Switches every tutorial off.
  bool banGuide = false;
  /// The elite and nightmare campaigns, and the difficulty chosen (0 to 2).
  UserLevelProgressData levelProgress2;
  UserLevelProgressData levelProgress3;
  int levelDegree = 0;
  UserPratolData pratolData;
  std::string facebookOpenId;
  /// Null until the endless mode has set it up, which every load sees to.
  std::shared_ptr<UserEndlessData> endlessData;
  UserBuffHeroData buffHeroData;

  JSON_FIELDS(openId, area, icon, name, nowTime, nowGuide, loginDay, loginTimes, gameTime, itemList, levelProgress,
              energy, heroGroup, skillTree, kvDatas, castle, userExpLevel, funGear, taskList, fund, dataVersion,
              googleOpenId, appleOpenId, banGuide, levelProgress2, levelProgress3, levelDegree, pratolData,
              facebookOpenId, endlessData, buffHeroData)
};

/// The live document. A restart or a restored save replaces it, so keep no reference beyond the frame.
UserData& UserDoc();
/// Has the document written at the end of the frame. Cheap: call it after every change.
void SaveData();
/// The live document, already marked for saving: `EditUserDoc().loginDay += 1;`.
UserData& EditUserDoc();

struct ParsedUserData {
  /// Null if the text is no save that a game could go on from.
  std::shared_ptr<UserData> document;
  std::string problem;
  /// The values that could not be read and kept their defaults, with their paths; the rest of the document stands.
  std::vector<std::string> unreadable;
};

/// The one way from outside text (store, cloud, import) to a document. A null where a list or record stands refuses
/// it, as any other wrong kind does.
ParsedUserData ParseUserData(std::string_view text);
std::string UserDataToJson(const UserData& document);
/// The cloud copy: the same, without the endless mode's record and the daily buff heroes, which each load makes anew.
std::string UserDataToCloudJson(const UserData& document);
