// What the player brings to a board and picks during a battle.
#pragma once

#include <string>

#include "engine/core/Json.h"

struct PlayerHerosData {
  std::string id;
  int level = 0;
  int star = 0;
  int rare = 1;
  int normalSkinLevel = 1;
  int spSkinLevel = 0;

  JSON_FIELDS(id, level, star, rare, normalSkinLevel, spSkinLevel)
};

struct PlayerFunGearData {
  std::string id;
  int level = 0;

  JSON_FIELDS(id, level)
};

struct KingMainSkill {
  std::string kingId;
  std::string buffName;
  float cd = 0;
  float maxCd = 0;
  int skillUseTime = 0;
  int reduceOneTimeCd_Main = 0;
  int reduceCdMaxTime_Main = 0;

  JSON_FIELDS(kingId, buffName, cd, maxCd, skillUseTime, reduceOneTimeCd_Main, reduceCdMaxTime_Main)
};

/// An upgrade, on offer or chosen.
struct RogueChooseData {
  std::string id;
  int star = 1;
  std::string fomatid;  ///< A shape that it adds.
  int addGrid = 0;      ///< 1 when it also adds a cell.
  std::string target;   ///< A hero id, "Wall", "Tile" and so on.
  bool isDeal = false;
  bool isSkill = false;
  float CD = 0;
  float CDTime = 0;

  JSON_FIELDS(id, star, fomatid, addGrid, target, isDeal, isSkill, CD, CDTime)
};
