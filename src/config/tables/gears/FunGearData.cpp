/*
 * Picks out collectable gears by type and rarity, and recognises two special groups by ids fixed
 * in the code.
 */
#include "config/tables/gears/FunGearData.h"

#include "config/vocabulary/HeroType.h"

FunGearDataHandler::Rows FunGearDataHandler::GetAllFunGear() const {
  return WhereEqual(&FunGearData::Type, HeroType::FunGear);
}

FunGearDataHandler::Rows FunGearDataHandler::GetAllFunGearByRare(int rare) const {
  return Where([&](const FunGearData& gear) { return gear.Type == HeroType::FunGear && gear.rare == rare; });
}

// Only the whole id counts, and the table is not consulted, so an unknown id is simply false.
bool FunGearDataHandler::IsSlowGear(std::string_view id) const {
  return id == "70001" || id == "70002" || id == "70003" || id == "70004";
}

bool FunGearDataHandler::IsManpowerGear(std::string_view id) const {
  return id == "71001" || id == "71002" || id == "71003" || id == "71004";
}
