// Puts the run's shared flags back to their starting values whenever the game starts anew.
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "ecs/progress/GamePlanningData.h"
#include "engine/core/Resettable.h"

namespace {

template <class... Flags>
void ResetOnRestart(Flags&... flags) {
  // Holds references to the flags but copies of their values, so each reset writes back what they
  // held when this was registered. The action is kept for good, so the flags must live as long as
  // the program.
  const Action reset = [&flags..., initial = std::tuple(flags...)] { std::tie(flags...) = initial; };
  OnResetStatics().Add(Owner::Forever(), reset);
}

// The constant exists for its initialiser, which registers the resets during static
// initialisation. The flags must hold their starting values by then, and a new flag has to join
// one of these lists to be restored here.
[[maybe_unused]] const bool kSharedFlagsResettable = [] {
  using namespace GameKnowledgeData;
  ResetOnRestart(escGameLocate, isInft, InGameManualPause, battleStatTime, forceHeroLevel, forceHeroRare,
                 forceFunGearLevel);
  ResetOnRestart(resetRogueChoose, resetFormatChoose, mustAddGrid, mustAddSpGrid, useGearChoose, useReRollGearChoose,
                 use90001GearChoose, useReFunGearChoose, divinationMustGet, divinationKingMustGet, funGetMustGet);
  ResetOnRestart(UnlockNewMapID, DayShowVIPUI, DayShowDailyBuffHeroUI, videoPosCache, allCombatValue, inifGameGmEnter);
  ResetOnRestart(GamePlanningData::reduceOneTimeCd_Main, GamePlanningData::reduceCdMaxTime_Main);
  ResetOnRestart(InGameMainSaveDataUtility::needLoadLevel, InGameMainSaveDataUtility::triggerSave,
                 InGameEndlessSaveDataUtility::needLoadLevel, InGameEndlessSaveDataUtility::triggerSave);
  return true;
}();

}  // namespace
