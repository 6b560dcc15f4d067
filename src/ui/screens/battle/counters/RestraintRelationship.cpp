/*
 * Matches heroes to enemies through a shared key: a hero's Restraint names the Occupation it
 * counters. Icons are gathered by that key for both sides, and a key found on both becomes a row,
 * so neither list in a row is empty.
 */
#include "ui/screens/battle/counters/RestraintRelationship.h"

#include "battle/board/cells/BoardCells.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"

namespace {

using IconsByOccupation = OrderedMap<std::string, std::vector<std::string>>;

void AddAvailableHeroes(IconsByOccupation& counters, const FormationComponent& formation) {
  std::vector<std::string> seen;
  // `seen` spans both loops below, so a hero that is in both lists is added once, with the skin
  // from heroList. Ids without hero data are skipped.
  const auto add = [&](const std::string& id, int skin) {
    const Ptr<const HeroData> hero = HeroDataHandler::Instance().Find(id);
    if (!hero || !AddUnique(seen, id)) return;
    // A unit has one icon for each skin: "knight" with skin 2 gives "knight/2".
    AddUnique(counters[hero->Restraint], hero->Type == "Unit" ? hero->IconRes + "/" + ToText(skin) : hero->IconRes);
  };
  for (const auto& hero : formation.heroList) add(hero->id, hero->normalSkinLevel);
  if (GameKnowledgeData::escGameLocate == "ono") return;
  for (const PiecePtr& piece : formation.roleList) add(piece->creatID, piece->normalSkinLevel);
}

// The icon is that of what the producer creates, but it is filed under the producer's own
// Restraint. Cells without a piece are passed over.
void AddProducedHeroes(IconsByOccupation& counters, const FormationComponent& formation) {
  for (const CellPtr& cell : formation.gridList) {
    const PiecePtr piece = FormatioUtility::GetRoleDataByUUID(formation.roleList, cell->roleDataUuid);
    if (!piece || !IsProducer(*piece)) continue;
    if (const Ptr<const HeroData> hero = HeroDataHandler::Instance().Find(piece->creatID))
      AddUnique(counters[hero->Restraint], piece->creatTargetIconRes);
  }
}

IconsByOccupation EnemyIcons(const std::vector<std::string>& enemyIds) {
  IconsByOccupation icons;
  for (const std::string& id : enemyIds) {
    const Ptr<const HeroData> enemy = HeroDataHandler::Instance().Find(id);
    // Walls get no row, and enemies that share an icon are shown once.
    if (enemy && enemy->Occupation != "Wall") AddUnique(icons[enemy->Occupation], enemy->IconRes);
  }
  return icons;
}

/// For each place, a row beats the best so far if all its icons outnumber that one's enemies.
void PutFullerRowsFirst(std::vector<InGameRestraintInfoData>& rows) {
  for (auto place = rows.begin(); place != rows.end(); ++place) {
    auto best = place;
    for (auto row = place; row != rows.end(); ++row) {
      // The test is not symmetric, so it cannot serve as a comparison for std::sort. A row with 2
      // enemies and 2 heroes beats one with 3 enemies, since 4 exceeds 3; between equal rows the
      // later one wins.
      if (row->beTargetIcon.size() + row->targetList.size() > best->beTargetIcon.size()) best = row;
    }
    // Brings the best row to this place and moves those before it down by one, keeping their
    // order.
    std::rotate(place, best, best + 1);
  }
}

}  // namespace

std::vector<InGameRestraintInfoData> GetRestraintRelationship(const std::vector<std::string>& enemyIds,
                                                              const FormationComponent& formation, bool isWarn) {
  IconsByOccupation counters;
  // Runs first so that the available heroes lead each list; an icon that the board also produces
  // is not repeated.
  if (isWarn) AddAvailableHeroes(counters, formation);
  AddProducedHeroes(counters, formation);

  std::vector<InGameRestraintInfoData> rows;
  for (const auto& [occupation, enemies] : EnemyIcons(enemyIds)) {
    if (const auto heroes = counters.Find(occupation)) rows.push_back({occupation, *heroes, enemies});
  }
  PutFullerRowsFirst(rows);
  return rows;
}
