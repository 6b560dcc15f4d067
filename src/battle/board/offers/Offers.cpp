/*
 * Turns table rows and ids into piece orders for the offer row, and answers what the player has
 * brought to the board. Nothing is kept here: prices come from the rules, and ownership from the
 * board's hero and gear lists.
 */
#include "battle/board/offers/Offers.h"

#include "battle/board/offers/RogueChooseUtility.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/RogueType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/game/GameCore.h"

namespace Offers {

// The tier is part of the rule's name, so tier 2 reads "HeroGearRare2Cost" and every tier on offer
// needs such a rule.
int HeroPrice(int tier) { return ToInt(GameRule("HeroGearRare" + ToText(tier) + "Cost").F1); }

PieceOrder Hero(std::string_view heroId, int tier) {
  return {.creatID = std::string(heroId), .coin = HeroPrice(tier), .star = tier};
}

PieceOrder SpeedGear(const RogueData& row) {
  return {.id = PieceId::SpeedGear, .coin = row.Coin, .star = ParseInt(row.Fun)};
}

// No price is set, so the order keeps its default.
PieceOrder FunGear(std::string_view id) { return {.creatID = std::string(id)}; }

RogueDataHandler::Rows BroughtHeroRows(const FormationComponent& board) {
  return RogueDataHandler::Instance().Where([&board](const RogueData& row) {
    return row.Type == RogueType::Hero && RogueChooseUtility::isHaveHero(board, row.Fun);
  });
}

// The world must already hold a level component, because the result is dereferenced at once.
const LevelComponent& Level() { return *GameCore::World()->GetSingleCompoent<LevelComponent>(); }

}  // namespace Offers

bool RogueChooseUtility::isHaveHero(const FormationComponent& board, std::string_view heroid) {
  return std::ranges::count(board.heroList, heroid, &PlayerHerosData::id) > 0;
}

bool RogueChooseUtility::isHaveGear(const FormationComponent& board, std::string_view id) {
  return std::ranges::count(board.funGearList, id, &PlayerFunGearData::id) > 0;
}
