// The board as a battle finds it: its cells, the gears that the stage has placed, and the first offers.
#pragma once

#include "battle/board/Pieces.h"

struct FormationComponent;
struct StageData;

namespace StartingPieces {

/// The empty board with the stage's power sources.
void LayOut(FormationComponent& board, const StageData& stage);
/// The stage's function gears, most of them locked. Entries that cannot be read are skipped.
void PlaceStageGears(FormationComponent& board, const StageData& stage);
/// Two of the player's heroes and a speed gear; with a single hero, the stock one and two speed gears.
void Offer(FormationComponent& board);
/// While a stage's lesson is open, swaps in the offers that it needs, or skips it when the player lacks them.
void OfferForLesson(FormationComponent& board, std::string_view stageId);
/// The offer for an upgrade row of a hero or a speed gear, or for the tutorial's function gear. Else null.
PiecePtr NamedOffer(FormationComponent& board, std::string_view id);

}  // namespace StartingPieces
