/*
 * Holds the numbers of a stored battle against the config tables and describes the first one that
 * fails. FindUnservable checks the board, then the stage for a campaign, then the waves, and stops
 * at the first problem, so later ones go unreported. Each check returns an optional text, where
 * nothing means that it passed, and FirstProblem carries that convention over whole lists.
 */
#include "ecs/progress/SnapshotValues.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/RareData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/progress/BattleSnapshots.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace {

using Problem = std::optional<std::string>;

/// A piece's star names the production speed rule of its grade.
bool HasGradeRule(int star) {
  // Star 3, for example, looks for the rule "Rare3HeroCreatSpeedScale".
  return !!GameRuleDataHandler::Instance().Find("Rare" + ToText(star) + "HeroCreatSpeedScale");
}

bool IsListedRarity(int rare) { return !!RareDataHandler::Instance().GetRareDataByRare(rare, /*showLog=*/false); }

// False for an id without a row and for a row of another type, such as a king; only then does the
// side test narrow the units down.
bool IsUnitOf(std::string_view id, bool (*side)(const HeroData&)) {
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Find(id);
  return row && row->Type == HeroType::Unit && side(*row);
}
bool IsAnyone(const HeroData&) { return true; }
bool IsEnemy(const HeroData& row) { return !row.isHero; }

Problem CheckPiece(const FormatioRoleData& piece) {
  // A piece is a gear or a totem, and turns out the player's units, never the enemy's.
  if (IsUnitOf(piece.id, IsAnyone)) return fmt::format("piece {} is the unit {}", piece.uuid, piece.id);
  // A creatID with no hero row passes here, so only an existing enemy unit row refuses the piece.
  if (IsUnitOf(piece.creatID, IsEnemy)) return fmt::format("piece {} makes the enemy {}", piece.uuid, piece.creatID);
  if (!HasGradeRule(piece.star)) return fmt::format("piece {} has star {}", piece.uuid, piece.star);
  // The total grade needs a rule too: star 2 with 2 extra needs the one for 4. Negative extras are
  // refused separately, since star 3 with -1 could still find the rule for 2. The saturating sum
  // keeps a huge stored number from overflowing.
  if (piece.exStar < 0 || !HasGradeRule(SaturatingAdd(piece.star, piece.exStar)))
    return fmt::format("piece {} has {} extra stars", piece.uuid, piece.exStar);
  // 0 is the field's default and means that no rarity is set, so it is not looked up.
  if (piece.creatTargetRare != 0 && !IsListedRarity(piece.creatTargetRare))
    return fmt::format("piece {} makes rarity {}", piece.uuid, piece.creatTargetRare);
  return std::nullopt;
}

Problem CheckBroughtHero(const PlayerHerosData& hero) {
  if (!IsListedRarity(hero.rare)) return fmt::format("hero {} has rarity {}", hero.id, hero.rare);
  // The star is looked up in the rarity table as well, except for its default of 0.
  if (hero.star != 0 && !IsListedRarity(hero.star)) return fmt::format("hero {} has star {}", hero.id, hero.star);
  return std::nullopt;
}

// Entries are dereferenced as they come, so the lists must hold no null pointers. An empty list
// has no problem.
template <class List, class Check>
Problem FirstProblem(const List& list, Check check) {
  for (const auto& entry : list) {
    if (Problem problem = check(*entry)) return problem;
  }
  return std::nullopt;
}

Problem CheckBoard(const FormationComponent& board) {
  // -1 stands for no highlighted cell; another value must be an index into the grid list.
  if (board.flashTargetGrid != -1 && !HasIndex(board.gridList, board.flashTargetGrid))
    return fmt::format("the highlighted cell {} is not on the board", board.flashTargetGrid);
  for (const auto* pieces : {&board.roleList, &board.exAddRoleList}) {
    if (Problem problem = FirstProblem(*pieces, CheckPiece)) return problem;
  }
  for (const auto* heroes : {&board.heroList, &board.exHeroList}) {
    if (Problem problem = FirstProblem(*heroes, CheckBroughtHero)) return problem;
  }
  return std::nullopt;
}

/// Campaign sources spawn at every door (0); endless ones in a lane from 1 to 3, or as a wall (-1).
Problem CheckSource(const LevelEvoEnemyCreatorData& source, int lanes) {
  // With three lanes, -1 to 3 pass, while -2 and 4 are refused.
  if (source.groupTrack < -1 || source.groupTrack > lanes)
    return fmt::format("enemy {} comes by lane {}", source.enemyID, source.groupTrack);
  return std::nullopt;
}

Problem CheckWaves(const LevelComponent& level) {
  // The lane count comes from the snapshot's own door list; when that is empty, only -1 and 0
  // pass.
  const int lanes = static_cast<int>(level.wayInftDoorEmenys.size());
  const auto checkSource = [lanes](const LevelEvoEnemyCreatorData& source) { return CheckSource(source, lanes); };
  for (const auto* sources : {&level.nowEnemyCreatDatas, &level.willCreatEnemys}) {
    if (Problem problem = FirstProblem(*sources, checkSource)) return problem;
  }
  return std::nullopt;
}

/// A campaign battle goes on as its stage and difficulty, which become the player's choice again.
Problem CheckStage(const LevelComponent& level) {
  const Ptr<const StageData> stage = StageDataHandler::Instance().Find(level.nowLevelID);
  // The row must exist and also carry the stored difficulty, so a known stage id with another
  // difficulty is refused too.
  if (stage && StageDataHandler::Instance().GetDataDegree(*stage) == level.levelDegree) return std::nullopt;
  return fmt::format("the campaign has no stage {} of difficulty {}", level.nowLevelID, level.levelDegree);
}

}  // namespace

namespace SnapshotValues {

// Both component pointers of the snapshot must be set, as they are dereferenced at once. Endless
// battles skip the stage check.
std::optional<std::string> FindUnservable(const BattleSaveData& snapshot, bool isCampaign) {
  if (Problem problem = CheckBoard(*snapshot.fomationComData)) return problem;
  if (Problem problem = isCampaign ? CheckStage(*snapshot.levelComData) : std::nullopt) return problem;
  return CheckWaves(*snapshot.levelComData);
}

}  // namespace SnapshotValues
