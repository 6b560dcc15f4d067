// Chooses, in every step, what the king does next.
#include "battle/ai/machine/Choices.h"
#include "battle/ai/units/UnitAction.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/WallComponent.h"

namespace {

// Serves a requested skill over two steps; in all others Think makes the choice.
class AIThink_King : public UnitAction {
 public:
  AIThink_King() { isParallel = true; }

  BTNodeResult Visit(float) override {
    if (std::exchange(GetEntity()->Get<BuffComponent>()->triggerSkill, false)) {
      // One step of waiting ends any attack before the skill begins.
      triggerSkill = true;
      Mind().aiChoose = AIChoice::kWait;
    } else if (std::exchange(triggerSkill, false)) {
      // `aiChoose` is not written in this step, so the wait chosen in the step before still
      // stands.
      BuffUtility::TriggerBuffActivelyUse(GetEntity());
    } else {
      Mind().aiChoose = Think();
    }
    return BTNodeResult::Succeeded;
  }

 private:
  std::string_view Think() const {
    if (Unit().isDead || Unit().isSkilling) return AIChoice::kWait;
    // Cleared first, so that only an enemy in range remains as target. AIKingAction looks for one
    // itself when there is none.
    Mind().followTarget = -1;
    const Ptr<EcsEntity> enemy = NearestEnemy();
    if (!enemy || IsWallOfComingWave(*enemy)) return AIChoice::kPatrol;

    const bool inRange = IsInRange(enemy);
    if (inRange) Mind().followTarget = enemy->id;
    // Tested after the target is set, so a king who may not act still keeps it.
    if (Unit().IsBanAction()) return AIChoice::kWait;
    return inRange ? AIChoice::kAttack : AIChoice::kPatrol;
  }

  // Between waves a wall counts as no enemy, even within range.
  static bool IsWallOfComingWave(const EcsEntity& enemy) {
    const Ptr<FormationComponent> board = GameCore::World()->GetSingleCompoent<FormationComponent>();
    return board && board->isEditorMode && enemy.Has<WallComponent>();
  }

  bool triggerSkill = false;
};

}  // namespace

REGISTER_NODE(AIThink_King);
