/*
 * Keeps a bounded queue of graves for a king's fallen units and hands it out as records for
 * raising. Tracking compares the units seen at the last look with those that pass the test now,
 * and each one that dropped out gets a grave at its last seen place. Free places can also be
 * filled from the board's gears. Both ways end in RecordGrave, which enforces the limit and puts
 * up a marker entity, and Exhume returns the records and removes the markers.
 */
#include "battle/buffs/kings/Graveyard.h"

#include "battle/board/Pieces.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"

namespace {

constexpr float kMarkerScale = 0.65f;

GraveRecord BuildRecord(Ptr<EcsEntity> hero) {
  const UnitComponent& unit = *UnitOf(hero);
  return {.entityId = hero->id,
          .heroId = unit.heroId,
          .pos = PosOf(hero),
          .level = unit.level,
          .star = unit.star,
          .rare = std::max(1, unit.star + 1),
          .normalSkinLevel = unit.normalSkinLevel,
          .spSkinLevel = unit.spSkinLevel,
          .teamGroup = GroupOf(hero)};
}

Vec3 GetRandomGravePos() {
  const float x = Lerp(-9.0f, 9.0f, GameCore::Random());
  return {x, 0, Lerp(0.0f, 14.0f, GameCore::Random())};
}

GraveRecord BuildRandomizedGraveRecord(const FormatioRoleData& gear) {
  return {.heroId = gear.creatID,
          .pos = GetRandomGravePos(),
          .level = gear.creatTargetLevel,
          .star = gear.star,
          .rare = std::max(1, gear.creatTargetStar),
          .normalSkinLevel = gear.normalSkinLevel,
          .spSkinLevel = gear.spSkinLevel};
}

bool IsValidRaiseDeadGear(const FormatioRoleData& gear) {
  return IsProducer(gear) && gear.isDynamic && gear.isFixedEnable && !gear.creatID.empty() &&
         gear.creatTargetCreatSpeed > 0;
}

float WeightOf(const FormatioRoleData& gear) {
  const float spawnCount = gear.star == 2 ? 2 : gear.star == 3 ? 4 : 1;
  // The filter does not test creatSpeed, so the floor keeps the weight positive even at zero. A
  // creatSpeed of 0.5 at star 3 weighs 0.5 * 4 = 2.
  return std::max(0.001f, gear.creatSpeed * spawnCount);
}

// Rolls a point on the summed weights and subtracts until it is used up: weights 1, 2 and 4 with a
// roll of 0.5 start at 3.5, fall to 2.5 and 0.5, and pick the third. The list must not be empty;
// the last gear catches a rest left by rounding.
const FormatioRoleData& PickWeightedCandidate(const PieceList& gears) {
  float left = 0;
  for (const PiecePtr& gear : gears) left += WeightOf(*gear);
  left *= GameCore::Random();
  for (const PiecePtr& gear : gears) {
    if ((left -= WeightOf(*gear)) <= 0) return *gear;
  }
  return *gears.back();
}

/// -1 unless the template is pure decoration.
int CreateGraveMarker(Vec3 pos) {
  const Ptr<EcsEntity> marker = EcsPrefabUtility::CreatPrefabEntity(PrefabName::Kings_11004_Tombstone, pos);
  if (!marker) return -1;
  // A marker with a unit and a team would turn up in TrackBattlefieldUnits' own scan, so such a
  // template is destroyed again.
  if (marker->Has<UnitComponent>() || marker->Has<TeamComponent>() || marker->Has<AIComponent>()) {
    marker->Destory();
    return -1;
  }
  if (const Ptr<AutoDestoryComponent> timer = marker->Get<AutoDestoryComponent>()) timer->keepTime = -1;
  ResizeOf(marker, Vec3(kMarkerScale));
  return marker->id;
}

}  // namespace

void Graveyard::TrackBattlefieldUnits(Ptr<EcsEntity> king) {
  std::erase_if(undeadSummonIds, [](int id) { return !EntityById(id); });
  // The old list is judged before it is rebuilt, because its records hold the last seen position,
  // which a vanished entity can no longer give.
  for (const GraveRecord& record : living) {
    if (!ShouldTrackFriendlyUnit(EntityById(record.entityId), king)) RecordGrave(record);
  }
  living.clear();
  for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<UnitComponent, TeamComponent>()) {
    if (ShouldTrackFriendlyUnit(entity, king)) living.push_back(BuildRecord(entity));
  }
}

bool Graveyard::ShouldTrackFriendlyUnit(Ptr<EcsEntity> entity, Ptr<EcsEntity> king) const {
  if (!IsLiving(entity) || entity == king || entity->Has<WallComponent>() || entity->Has<KingComponent>()) return false;
  const UnitComponent& unit = *UnitOf(entity);
  return TeamOf(entity) == TeamOf(king) && entity->Get<TeamComponent>()->GroupKnow(GroupOf(king)) && !unit.isWillDead &&
         !unit.heroId.empty() && unit.parent != -1 && !Contains(undeadSummonIds, entity->id);
}

void Graveyard::RecordGrave(const GraveRecord& record) {
  if (limit <= 0) return;
  if (Count(graveQueue) >= limit) {
    // The marker's id is lost with the pop, so the marker goes first.
    Skills::Discard(graveQueue.front().markerId);
    graveQueue.pop_front();
  }
  graveQueue.push_back({record, CreateGraveMarker(record.pos)});
}

void Graveyard::FillGravesFromAliveGears(const FormationComponent& board) {
  PieceList gears = board.roleList;
  std::erase_if(gears, [](const PiecePtr& gear) { return !IsValidRaiseDeadGear(*gear); });
  // Gears are drawn with replacement, so one gear can fill several graves. The count is below the
  // limit at each call, so nothing is evicted and the loop ends.
  while (!gears.empty() && Count(graveQueue) < limit)
    RecordGrave(BuildRandomizedGraveRecord(PickWeightedCandidate(gears)));
}

std::vector<GraveRecord> Graveyard::Exhume() {
  std::vector<GraveRecord> records;
  for (GraveSnapshot& grave : graveQueue) {
    Skills::Discard(grave.markerId);
    records.push_back(std::move(grave.record));
  }
  graveQueue.clear();
  return records;
}

void Graveyard::ClearGraves() {
  Exhume();
  living.clear();
  undeadSummonIds.clear();
}
