// The campaign's time between waves.
#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/rules/WaveStates.h"
#include "battle/combat/waves/LevelUtility.h"
#include "ecs/progress/BattleSnapshots.h"

namespace {

class RuleBuyGearAndEditor : public BoardEditing {
 public:
  RuleBuyGearAndEditor() : BoardEditing(InGameMainSaveDataUtility::SaveNow, InGameMainSaveDataUtility::triggerSave) {}

 private:
  /// The level prepares its first wave itself. A resumed wave is prepared anew, for its wall to be built.
  void PrepareWave() override {
    const bool isResumed = std::exchange(InGameMainSaveDataUtility::needLoadLevel, false);
    if (isResumed || Battle::Level().nowWave != 0) LevelUtility::TriggerMainWaveEveLevel(&Battle::Level());
  }
};

}  // namespace

REGISTER_NODE(RuleBuyGearAndEditor);
