/*
 * Selects rows of the unit table by flag, type and base rarity, and answers yes-or-no questions
 * about a single id. The lists depend only on the fields of the rows, while the boss and archer
 * tests also rely on how ids are written.
 */
#include "config/tables/units/HeroData.h"

#include <algorithm>

#include "config/vocabulary/HeroType.h"
#include "engine/core/Text.h"

HeroDataHandler::Rows HeroDataHandler::GetAllHero() const { return WhereEqual(&HeroData::isHero, true); }
HeroDataHandler::Rows HeroDataHandler::GetAllKing() const { return GetAllByType(HeroType::King); }

HeroDataHandler::Rows HeroDataHandler::GetAllHeroByRare(int rare) const {
  // Narrower than GetAllHero, which looks at isHero alone and so also returns flagged rows of
  // another type.
  return Where([&](const HeroData& unit) { return unit.isHero && unit.Type == HeroType::Unit && unit.rare == rare; });
}

HeroDataHandler::Rows HeroDataHandler::GetAllKingByRare(int rare) const {
  return Where([&](const HeroData& unit) { return unit.Type == HeroType::King && unit.rare == rare; });
}

HeroDataHandler::Rows HeroDataHandler::GetAllByType(std::string_view type) const {
  return WhereEqual(&HeroData::Type, type);
}

bool HeroDataHandler::IsRealHero(std::string_view id) const {
  // An id with a dash loses its suffix before the lookup: "10003-4_2" is looked up as "10003-4".
  // Without a dash the whole id must match a row.
  const auto unit = Get(Contains(id, "-") ? BeforeFirst(id, '_') : id);
  return unit && unit->isHero;
}

bool HeroDataHandler::IsEnemyBoss(std::string_view id) const { return Get(id) && id.starts_with('3'); }

bool HeroDataHandler::IsArcher(std::string_view id) const {
  constexpr std::string_view kArchers[] = {"10003", "10003-4", "70002", "20003", "20503", "30503"};
  return std::ranges::count(kArchers, id) > 0;
}
