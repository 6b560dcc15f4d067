/*
 * Turns the experience gathered in a battle into a level, a remainder or the next cost, leaving
 * the walk over the level rows to ExpCurve.
 */
#include "config/tables/upgrades/RogueLevelData.h"

#include "config/tables/ExpCurve.h"
#include "engine/core/Text.h"
#include "kernel/Debuger.h"

int RogueLevelDataHandler::GetLevel(int exp) const {
  Debuger::Log("获取等级" + ToText(exp));
  return ExpCurve::LevelsPaid(GetDatas(), exp);
}

int RogueLevelDataHandler::GetLeftExp(int exp) const { return ExpCurve::LeftOver(GetDatas(), exp); }

int RogueLevelDataHandler::GetLeftExpWithLimitLevel(int exp, int level) const {
  return ExpCurve::LeftOver(Where([&](const RogueLevelData& row) { return row.Level < level; }), exp);
}

int RogueLevelDataHandler::GetMaxExp(int exp) const {
  const int paid = ExpCurve::LevelsPaid(GetDatas(), exp);
  // With 2 levels paid, index 2 is the third row, the one being filled; once all are paid, no such
  // row exists.
  return paid < RowCount() ? GetDatas()[paid]->NeedExp : 0;
}
