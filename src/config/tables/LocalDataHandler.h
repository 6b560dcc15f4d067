// All config tables together, for loading them. To read one, include its own header and use its Instance().
#pragma once

#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/gears/FormatTemplateData.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/lottery/LotteryWeightData.h"
#include "config/tables/lottery/StickerData.h"
#include "config/tables/profile/HeadData.h"
#include "config/tables/profile/ItemData.h"
#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/profile/PlayerLevelData.h"
#include "config/tables/profile/RankIconData.h"
#include "config/tables/profile/RankNameData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/rules/PlatformSettingData.h"
#include "config/tables/shop/AwardCodeData.h"
#include "config/tables/shop/FundData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/shop/VIPData.h"
#include "config/tables/stages/EGroupData.h"
#include "config/tables/stages/EndlessLevelData.h"
#include "config/tables/stages/HolidayLevelData.h"
#include "config/tables/stages/LevelData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/tasks/TaskTrackingIDData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/EnemySkillData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/tables/units/KingRareData.h"
#include "config/tables/units/RareData.h"
#include "config/tables/upgrades/EntryData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/tables/upgrades/RogueLevelData.h"
#include "config/tables/upgrades/SkillTreeData.h"

class ResDataCreator;

class LocalDataHandler {
 public:
  /// The game's tables: empty until Init, and again after a restart.
  static LocalDataHandler& Instance();
  static void Reset();

  LocalDataHandler();

  /// Adds the tables and the default save to a batch of assets.
  void LoadJson(ResDataCreator& mainRes);
  /// Parses the loaded files, and takes up the stored A/B groups. Returns the paths of the files that are no table.
  std::vector<std::string> Init();
  /// Every table, in the order of parsing.
  std::vector<Table*> AllTables();

  static void LoadAbTest2_B();
  static void LoadAbTest5_B();
  /// The first A/B test has no stored group to take up.
  static void LoadAbTest_B() {}

  GameRuleDataHandler gameRule;
  LocalizationDataHandler localization;
  PlatformSettingDataHandler platform;
  HeroDataHandler hero;
  HeroLvUpDataHandler heroLvUp;
  HeroLvDataHandler heroLv;
  KingLvUpDataHandler kingLvUp;
  ItemDataHandler item;
  EnemySkillDataHandler enemySkill;
  RogueDataHandler rogue;
  EntryDataHandler entry;
  LevelDataHandler level;
  LevelEvoDataHandler levelEvo;
  StageDataHandler stage;
  FormatTemplateDataHandler formatTemplate;
  StageRewardDataHandler stageReward;
  EGroupDataHandler eGroup;
  RogueLevelDataHandler rogueLevel;
  LotteryDataHandler Lottery;
  StickerDataHandler sticker;
  SkillTreeDataHandler skillTree;
  RareDataHandler rareData;
  KingRareDataHandler kingRare;
  CastleLvUpDataHandler castleLvUpData;
  CastleHpLvDataHandler castleHpLvData;
  CastleSkinDataHandler castleSkinData;
  FunGearDataHandler funGear;
  PlayerLevelDataHandler playerLevel;
  TaskDataHandler task;
  FunGearLvDataHandler funGearLv;
  FundDataHandler fund;
  TaskTrackingIDDataHandler taskTrackingID;
  ShopDataHandler shopData;
  StoreDataHandler storeData;
  VIPDataHandler vipData;
  LotteryWeightDataHandler lotteryWeight;
  RankNameDataHandler rankName;
  RankIconDataHandler rankIcon;
  EndlessLevelDataHandler endllessLevel;
  AdventureFundDataHandler AdventureFund;
  EndlessFundDataHandler EndlessFund;
  HolidayLevelDataHandler holidayLevel;
  Holiday2LevelDataHandler holiday2Level;
  Holiday1FundDataHandler holiday1Fund;
  Holiday2FundDataHandler holiday2Fund;
  AwardCodeDataHandler awardCode;
  HeadDataHandler headData;
  MonsterBookDataHandler monsterBook;
};
