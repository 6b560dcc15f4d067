// The state of the one-hero duel. One per battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct HolidayLevelData;

struct OnoComponent : ComponentOf<ComponentId::OnoComponent> {
  int nowLevel = 1;  ///< The stage number shown.
  int nowLevelId = 10001;
  std::vector<std::shared_ptr<HolidayLevelData>> waves;
  int nowEnemyIndex = 0;
  int64_t startTime = 0;
  int apcount = 0;
  bool isWin = false;
  bool isOver = false;

  // The hero.
  std::vector<std::string> heroIDList;  ///< On offer.
  std::string chooseHeroID;
  int herolevel = 1;
  int star = 1;
  int nowStar = 1;  ///< Of the unit on the field, until it is upgraded.
  float hp = 0;
  float maxhp = 0;
  int exp = 0;

  // The super form.
  int nowEnergy = 0;
  int maxEnergy = 7;
  float powerTime = 0;
  float maxPowerTime = 15;
  int changePowerNeedGem = 50;

  // The two entities in the ring.
  int heroid = -1;
  int enemyid = -1;

  static constexpr int kLevelsPerRarity = 10;
  static constexpr int kExpPerLevel = 50;
  static constexpr int kSuperStar = 4;

  /// The rarity at a level; -1 stands for the hero's own.
  int GetRare(int level = -1) const { return (level == -1 ? herolevel : level) / kLevelsPerRarity + 1; }
  static int LevelNeedExp(int level) { return kExpPerLevel * (level - 1); }
  static int ExpToLv(int totalExp) { return totalExp / kExpPerLevel + 1; }
  /// The hero-table id of the unit to create.
  std::string getCreatID() const { return star == kSuperStar ? chooseHeroID + "-4" : chooseHeroID; }

  JSON_FIELDS(nowLevel, nowLevelId, nowEnemyIndex, startTime, apcount, isWin, isOver, heroIDList, chooseHeroID,
              herolevel, star, nowStar, hp, maxhp, exp, nowEnergy, maxEnergy, powerTime, maxPowerTime,
              changePowerNeedGem, heroid, enemyid)
};
