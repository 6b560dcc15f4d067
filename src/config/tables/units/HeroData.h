#pragma once

#include "config/tables/TableHandler.h"

/// A kind of unit: a hero, a king, an enemy, a wall, a gear or a totem.
struct HeroData {
  std::string ID;                             ///< An id that starts with 3 is a boss.
  std::string name;                           ///< For logs; screens use the text tables.
  std::string Type;                           ///< A HeroType.
  std::string Occupation;                     ///< A HeroOccupation.
  std::vector<std::string> OccupationPlural;  ///< The classes shown on the new-hero card.
  bool isHero = false;                        ///< A hero that the player can collect.
  bool isCombie = false;                      ///< Its board pieces can be merged.
  bool IsMelee = false;
  int rare = 0;                             ///< Base rarity, 1 to 5.
  std::string Restraint, SpecialRestraint;  ///< What it counters.
  float RestraintDmgScale = 0;              ///< Its damage factor against those.
  float CreatSpeed = 0;                     ///< How fast a gear, or an enemy spawner, turns it out.
  float Range = 0, APS = 0, Speed = 0;      ///< Reach, attacks a second, walking speed.
  float PowerTroop = 0;                     ///< Its part of the combat value.
  float Hp = 0, Atk = 0, Crit = 0;          ///< At level 1.
  float HpLvUpAdd = 0, AtkLvUpAdd = 0;      ///< Added per level.
  std::string AI;                           ///< The name of its state machine.
  std::vector<std::string> Skills;          ///< Rows of EnemySkillData.
  std::vector<std::string> Rogues;          ///< Rows of RogueData that it always has.
  std::string IconColor;                    ///< The glow on a king's video, in hex.
  std::string IconRes;
  std::string Prefab;                    ///< Its object template.
  float Size = 0;                        ///< The scale of its model.
  std::string UseFormat;                 ///< The row of FormatTemplateData that shapes its board piece.
  std::vector<std::string> TotemPos;     ///< The cells that a totem affects, each as x_y.
  std::vector<std::string> TotemEffect;  ///< The entries that a totem gives.
  std::vector<std::string> ExPacks;      ///< Resources that a battle loads when this is the player's king.

  JSON_FIELDS(ID, name, Type, Occupation, OccupationPlural, isHero, isCombie, IsMelee, rare, Restraint,
              SpecialRestraint, RestraintDmgScale, CreatSpeed, Range, APS, Speed, PowerTroop, Hp, Atk, Crit, HpLvUpAdd,
              AtkLvUpAdd, AI, Skills, Rogues, IconColor, IconRes, Prefab, Size, UseFormat, TotemPos, TotemEffect,
              ExPacks)
};

class HeroDataHandler : public TableHandler<HeroData> {
 public:
  HeroDataHandler() : TableHandler("HeroData") {}
  static HeroDataHandler& Instance();

  Rows GetAllHero() const;
  Rows GetAllKing() const;
  Rows GetAllHeroByRare(int rare) const;
  Rows GetAllKingByRare(int rare) const;
  Rows GetAllByType(std::string_view type) const;
  /// Whether it is a hero that the player can collect.
  bool IsRealHero(std::string_view id) const;
  bool IsEnemyBoss(std::string_view id) const;
  /// Whether its shots fly in an arc.
  bool IsArcher(std::string_view id) const;
};
