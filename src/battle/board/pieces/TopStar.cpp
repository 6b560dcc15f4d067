/*
 * Opens a pop-up with the hero of a working gear that reaches kTopStar, and sets a user flag first
 * so that it appears only once.
 */
#include "battle/board/pieces/TopStar.h"

#include "battle/board/Pieces.h"
#include "playerdata/features/FeatureGates.h"
#include "ui/screens/battle/board/ShowCombieFinalUI.h"

void CelebrateFirstTopStar(const FormatioRoleData& piece) {
  constexpr std::string_view kCelebrated = "Combie4Hero";
  if (!IsWorkingGear(piece) || piece.star != kTopStar || UserData_Utility::IsUseGear(kCelebrated)) return;
  UserData_Utility::SetUseGear(kCelebrated);
  ShowUI<ShowCombieFinalUI>()->ShowHero(piece.creatTargetSpIconRes);
}
