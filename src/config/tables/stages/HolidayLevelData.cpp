/*
 * Splits the rows of one mixed duel table into waves, heroes and level-ups and answers lookups
 * over each kind. The three tests exclude one another, so a row has exactly one kind, and the
 * lookups build on them.
 */
#include "config/tables/stages/HolidayLevelData.h"

#include "config/tables/ExpCurve.h"
#include "engine/core/Text.h"

namespace {

constexpr size_t kDuelLevelDigits = 5;

bool IsDuelWave(const HolidayLevelData& row) { return row.EnemyLevel != 0; }
// A wave may carry an HpScale as well, so the wave test has to come first.
bool IsDuelHero(const HolidayLevelData& row) { return !IsDuelWave(row) && row.HpScale != 0; }
bool IsDuelLevelUp(const HolidayLevelData& row) { return !IsDuelWave(row) && !IsDuelHero(row); }

}  // namespace

DuelTable::Rows DuelTable::heroDatas() const { return Where(IsDuelHero); }
DuelTable::Rows DuelTable::waveDatas() const { return Where(IsDuelWave); }
DuelTable::Rows DuelTable::levelUpDatas() const { return Where(IsDuelLevelUp); }

Ptr<const HolidayLevelData> DuelTable::GetHero(std::string_view id) const {
  const auto hero = FirstWhere([&](const HolidayLevelData& row) { return IsDuelHero(row) && row.ID == id; });
  if (!hero) WarnMissing(id);
  return hero;
}

DuelTable::Rows DuelTable::GetWaveDatas(int levelid) const {
  const std::string level = ToText(levelid);
  return Where(
      [&](const HolidayLevelData& row) { return IsDuelWave(row) && row.ID.substr(0, kDuelLevelDigits) == level; });
}

int DuelTable::LevelNeedExp(int level) const {
  int total = 0;
  for (const auto& row : levelUpDatas()) {
    // The level itself counts too: if rows 1 and 2 cost 10 and 20, level 2 needs 30.
    if (ParseInt(row->ID) <= level) total += row->NeedExp;
  }
  return total;
}

int DuelTable::ExpToLv(int exp) const { return ExpCurve::LevelsPaid(levelUpDatas(), exp); }
