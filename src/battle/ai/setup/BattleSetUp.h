// The steps from which each mode's first state builds its battle, in about the order in which they are taken.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "kernel/audio/ResPathSound.h"
#include "playerdata/save/UserItemData.h"

struct BattleSaveData;
struct PlayerHerosData;
struct StageData;

class BattleSetUp {
 public:
  /// Forgets what the last battle has left behind, and starts the music, the camera and the level.
  BattleSetUp(SoundAssetsEnum music, std::string_view stageId, int degree, bool isInft);

  /// For the campaign and the endless mode: the HUD, and a board with all that the player's king brings to it.
  /// `coins` are those that the mode itself gives.
  void CreatHudAndBoard(int coins);
  /// For the duel: a board with only what the castle gives.
  Ptr<EcsEntity> CreatBoard(int coins);

  /// `level` and `rare` decide the upgrades and skins that the hero has unlocked; 0 is what the player owns.
  void BringHero(PlayerHerosData hero, int level = 0, int rare = 0) const;
  void BringGear(std::string_view id, int level) const;
  void BringOwnGears() const;
  /// A hero as the player owns it.
  static PlayerHerosData OwnHero(const std::string& id);

  void SetManpower(const StageData& stage) const;
  /// Builds the gates, the board's view and the wall, which it returns.
  Ptr<EcsEntity> BuildCastle() const;
  /// False for a player without a king.
  bool CrownKing() const;
  /// The entries that the player's collections give to the whole army.
  void AddArmyEntries() const;

  /// Overwrites all of the above with an interrupted battle, and starts the battle's clock at the time it had played.
  void Resume(const BattleSaveData& snapshot) const;

 private:
  int KingsValue(std::string_view key) const;
  void BuildGates() const;

  const bool isInft;
  ItemPtr king;
  Ptr<FormationComponent> board;
  int boardId = -1;
};
