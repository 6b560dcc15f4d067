// Progression, as far as the game modes and the entity factory call it. The stats leave out rarities and the player's
// own levels, but are close enough for units to fight.
#include "config/tables/units/HeroData.h"
#include "pending/Pending.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"

namespace UserKingData_Utility {
PENDING float GetKingHp(std::string_view id, int level, int) {
  const auto row = HeroDataHandler::Instance().Get(id);
  return row->Hp + row->HpLvUpAdd * std::max(level - 1, 0);
}
PENDING float GetKingAtk(std::string_view id, int level, int) {
  const auto row = HeroDataHandler::Instance().Get(id);
  return row->Atk + row->AtkLvUpAdd * std::max(level - 1, 0);
}
PENDING float KingBaseSkillCD(std::string_view) { return NotBuiltYet<float>(); }
}  // namespace UserKingData_Utility

namespace UserHeroData_Utility {
PENDING float GetHeroHp(std::string_view id, int, int level, int) {
  return UserKingData_Utility::GetKingHp(id, level, 0);
}
PENDING float GetHeroAtk(std::string_view id, int, int level, int) {
  return UserKingData_Utility::GetKingAtk(id, level, 0);
}
PENDING float GetHeroCrit(std::string_view id, int, int) { return HeroDataHandler::Instance().Get(id)->Crit; }
PENDING float GetHeroCritDmg(std::string_view, int, int) { return NotBuiltYet<float>(); }
}  // namespace UserHeroData_Utility

namespace UserStageData_Utility {
PENDING std::string GetChooseStage() { return NotBuiltYet<std::string>(); }
PENDING int GetChooseDegree() { return NotBuiltYet<int>(); }
}  // namespace UserStageData_Utility

namespace UserActivity_Utility {
PENDING std::string GetPreferredOpenTimeActivityTypeOrDefault() { return NotBuiltYet<std::string>(); }
PENDING int GetTimeActivityCoverBtnVisualIndex(std::string_view) { return NotBuiltYet<int>(); }
}  // namespace UserActivity_Utility
