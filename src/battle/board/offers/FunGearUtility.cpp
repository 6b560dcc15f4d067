/*
 * Filters a list of gear ids against the board, using three configured lists of ids that may be
 * placed at most once, twice or three times.
 */
#include "battle/board/offers/FunGearUtility.h"

#include "battle/board/Pieces.h"
#include "config/tables/rules/GameRuleData.h"
#include "ecs/components/FormationComponent.h"
#include "engine/core/List.h"

std::vector<std::string> FunGearUtility::GetRandomFilterGearList(const FormationComponent& board,
                                                                 std::vector<std::string> ids) {
  const GameRuleData& rule = GameRule("RandomFilterGear");
  const std::array cappedAt{Split(rule.F5, ','), Split(rule.F6, ','), Split(rule.F7, ',')};  // One, two and three.
  std::erase_if(ids, [&](const std::string& id) {
    const auto placed = std::ranges::count_if(
        board.roleList, [&id](const PiecePtr& piece) { return piece->inPlaced && piece->creatID == id; });
    // With two copies placed, ids on the first or second list are dropped, while those on the
    // third stay until a third copy is placed.
    for (int cap = 1; cap <= Count(cappedAt) && cap <= placed; ++cap) {
      if (Contains(cappedAt[cap - 1], id)) return true;
    }
    return false;
  });
  return ids;
}
