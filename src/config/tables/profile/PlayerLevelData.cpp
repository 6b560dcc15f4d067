/*
 * Splits total experience into paid levels and a remainder through ExpCurve, and looks up what the
 * next level costs.
 */
#include "config/tables/profile/PlayerLevelData.h"

#include "config/tables/ExpCurve.h"

int PlayerLevelDataHandler::ExpToLevel(int totalExp) const { return ExpCurve::LevelsPaid(GetDatas(), totalExp); }
int PlayerLevelDataHandler::GetNowLeftExp(int totalExp) const { return ExpCurve::LeftOver(GetDatas(), totalExp); }

int PlayerLevelDataHandler::GetNowLevelNeedExp(int level) const {
  // A step's cost stands on the row it leads to, so level 4 reads the row of level 5.
  const auto next = GetNumbered("Level", level + 1);
  return next ? next->NeedExp : 0;
}
