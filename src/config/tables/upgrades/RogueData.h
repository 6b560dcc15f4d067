#pragma once

#include "config/tables/TableHandler.h"

struct UserItemData;

/// An upgrade: something offered between waves, or unlocked by a hero's or king's level or rarity.
/// An unlocked upgrade's ID is the unit's id and then the level in two digits, or the rarity less one: in two digits
/// for heroes, after an "x" for kings.
struct RogueData {
  std::string ID;
  std::string Type;                       ///< A RogueType.
  int Coin = 0;                           ///< Its price in battle.
  int Rare = 0;                           ///< Above 1 it is offered only after another pick for the same Target.
  std::vector<std::string> Condition;     ///< Picks (for special heroes, board pieces) that must come first.
  float Weight = 0;                       ///< 0 is never drawn.
  std::string Target;                     ///< A hero id, "Wall" or "Tile".
  int MaxCount = 0;                       ///< How often it can be picked in a battle.
  std::vector<std::string> ExEntry;       ///< The entries that it adds to its target.
  std::vector<std::string> DailyExEntry;  ///< Those of its advanced form.
  std::vector<std::string> AllBuffEntry;  ///< The entries that it adds to the whole army.
  float PowerSkill = 0;                   ///< Its combat value.
  std::string Info;                       ///< If not empty, the pick card shows the row's info text.
  /// Parameters of the buff and of the info text.
  float F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, F6 = 0, F7 = 0;
  std::string F8, F9;
  /// The parameters of its advanced form.
  float L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0, L7 = 0;
  std::string L8, L9;
  std::string BuffName;     ///< The buff that it adds.
  std::string UpgradeBuff;  ///< If set, it upgrades the unit's buff BuffName instead.
  std::string Fun;          ///< A special effect; for hero offers the hero id, for gear offers the star.
  std::string IconRes;      ///< Empty stands for the target's icon.

  JSON_FIELDS(ID, Type, Coin, Rare, Condition, Weight, Target, MaxCount, ExEntry, DailyExEntry, AllBuffEntry,
              PowerSkill, Info, F1, F2, F3, F4, F5, F6, F7, F8, F9, L1, L2, L3, L4, L5, L6, L7, L8, L9, BuffName,
              UpgradeBuff, Fun, IconRes)
};

class RogueDataHandler : public TableHandler<RogueData> {
 public:
  RogueDataHandler() : TableHandler("RogueData") {}
  static RogueDataHandler& Instance();

  Rows GetListByType(std::string_view type) const;
  Ptr<const RogueData> GetDataByIdType(std::string_view id, std::string_view type) const;
  /// The rows of that type whose ID contains `id`.
  Rows GetListByIdType(std::string_view id, std::string_view type) const;
  /// The level at which an upgrade unlocks, and the rarity at which a king's does; 1 for other rows.
  int GetRougueLevel(std::string_view id) const;
  int GetRougueKingRare(std::string_view id) const;

  /// Ids of the upgrades that the player's hero has unlocked, or `endlessHero` if that is this hero.
  /// `isNoWeight` also lists those that are never drawn.
  std::vector<std::string> GetHeroUnLockRogue(std::string_view heroID, Ptr<const UserItemData> endlessHero = nullptr,
                                              bool isNoWeight = false) const;
  /// The hero's upgrades that can be drawn, unlocked or not.
  Rows GetHeroRogue(std::string_view heroID) const;
  /// Draws one of them by weight, other than those in `takeOut`; null if none is left.
  Ptr<const RogueData> GetRandom(std::string_view heroID, const std::vector<std::string>& takeOut = {}) const;
  bool IsHeroSkill(std::string_view id) const;
  Rows GetHeroAllRogue(std::string_view heroID) const;

  Ptr<const RogueData> GetHeroUpGradeRogue(std::string_view heroID, int level) const;
  Ptr<const RogueData> GetHeroRareUpRogue(std::string_view heroID, int rare) const;
  Rows GetHeroAllLevelRogueByLevel(std::string_view heroID, int level) const;
  Rows GetHeroAllRareRogueByRare(std::string_view heroID, int rare) const;
  /// The level upgrades up to that level, then the rarity upgrades up to that rarity.
  Rows GetHeroUnlockRogue(std::string_view heroID, int level, int rare) const;

  Ptr<const RogueData> GetKingUpGradeRogue(std::string_view kingID, int level) const;
  Ptr<const RogueData> GetKingRareUpRogue(std::string_view kingID, int rare) const;
  Rows GetKingllLevelRogueByLevel(std::string_view kingID, int level) const;
  Rows GetKingAllRareRogueByRare(std::string_view kingID, int rare) const;
  Rows GetKingUnlockRogue(std::string_view kingID, int level, int rare) const;
};
