// The plain offers from which every draw is made up, at their list prices.
#pragma once

#include <string>
#include <string_view>

#include "battle/board/pieces/PieceFactory.h"
#include "config/tables/upgrades/RogueData.h"

struct LevelComponent;

/// Where a video that pays for a piece is said to play.
inline constexpr char kBuyPieceVideo[] = "inGameBuyHero";

namespace Offers {

int HeroPrice(int tier);
PieceOrder Hero(std::string_view heroId, int tier);
/// From an upgrade row of the type "Gear".
PieceOrder SpeedGear(const RogueData& row);
PieceOrder FunGear(std::string_view id);

/// The upgrade rows that offer the heroes whom the player has brought.
RogueDataHandler::Rows BroughtHeroRows(const FormationComponent& board);
const LevelComponent& Level();

}  // namespace Offers
