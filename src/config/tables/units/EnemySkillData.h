#pragma once

#include "config/tables/TableHandler.h"

/// A skill: a permanent buff that a unit is created with.
struct EnemySkillData {
  std::string SkillID;  ///< A king's contains "KingSkill".
  /// The buff's parameters; F1 of a king's skill is its cooldown.
  float F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, F6 = 0, F7 = 0;
  std::string F8, F9, F10;
  std::string BuffName;

  JSON_FIELDS(SkillID, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, BuffName)
};

class EnemySkillDataHandler : public TableHandler<EnemySkillData> {
 public:
  EnemySkillDataHandler() : TableHandler("EnemySkillData", &EnemySkillData::SkillID) {}
  static EnemySkillDataHandler& Instance();
};
