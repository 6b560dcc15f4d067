// The graves of a king's fallen heroes, from which he raises ghosts.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/buffs/SkillKit.h"

struct FormationComponent;

struct GraveRecord {
  int entityId = -1;  ///< -1 for a grave that no hero fell for.
  std::string heroId;
  Vec3 pos{};
  int level = 1;
  int star = 1;
  int rare = 1;
  int normalSkinLevel = 1;
  int spSkinLevel = 1;
  int teamGroup = 0;  ///< Its lane; 0 for none.
};

class Graveyard {
 public:
  /// Beyond so many graves, the oldest makes way.
  int limit = 0;

  /// Digs a grave for each of the king's heroes that has fallen since the last look.
  void TrackBattlefieldUnits(Ptr<EcsEntity> king);
  /// A ghost leaves no grave.
  void AddGhost(int entityId) { undeadSummonIds.push_back(entityId); }
  /// Fills the free places with the heroes of the board's turning gears; the more a gear produces, the likelier.
  void FillGravesFromAliveGears(const FormationComponent& board);
  /// Removes the graves with their markers, and returns them, oldest first.
  std::vector<GraveRecord> Exhume();
  /// Also forgets the living.
  void ClearGraves();

 private:
  struct GraveSnapshot {
    GraveRecord record;
    int markerId;
  };

  bool ShouldTrackFriendlyUnit(Ptr<EcsEntity> entity, Ptr<EcsEntity> king) const;
  void RecordGrave(const GraveRecord& record);

  std::vector<GraveRecord> living;  ///< As last seen.
  std::deque<GraveSnapshot> graveQueue;
  std::vector<int> undeadSummonIds;
};
