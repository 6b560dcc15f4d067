// Chooses, in every step, what a hero or an enemy does next.
#include "battle/ai/endless/InftUtility.h"
#include "battle/ai/machine/Choices.h"
#include "battle/ai/units/UnitAction.h"
#include "battle/combat/search/UnitUtility.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/WallComponent.h"

namespace {

// Records the nearest enemy, deals with the way out of the castle, and then takes the first choice
// that fits.
class AIThink_Unit : public UnitAction {
 public:
  AIThink_Unit() { isParallel = true; }

  BTNodeResult Visit(float) override {
    const std::string_view choice = Unit().isDead ? AIChoice::kWait : Think();
    // An empty choice leaves the previous one in force.
    if (!choice.empty()) Mind().aiChoose = choice;
    return BTNodeResult::Succeeded;
  }

 private:
  static constexpr float kDoorReach = 0.5f;

  /// Empty to carry on.
  std::string_view Think() const {
    AIComponent& ai = Mind();
    const UnitComponent& unit = Unit();
    const Ptr<EcsEntity> enemy = NearestEnemy();
    if (enemy) ai.followTarget = enemy->id;

    // Read before FindWayOut, which may clear the flag: a melee unit that reaches the field in
    // this step still leaves the castle, and chooses freely from the next.
    const bool wasInside = ai.moveOutCity;
    if (wasInside) FindWayOut();
    const auto unlessHeld = [&unit](std::string_view choice) { return unit.IsBanAction() ? AIChoice::kWait : choice; };

    // Melee units walk out before they fight, while the others may attack from inside.
    if (wasInside && unit.isMelee) return unlessHeld(AIChoice::kLeaveCastle);
    if (enemy && IsInRange(enemy)) return unlessHeld(AIChoice::kAttack);
    // An enemy out of reach does not break off an action. Without an enemy a ban still turns it
    // into waiting.
    if (unit.isActing) return enemy ? "" : unlessHeld("");
    if (enemy) return unlessHeld(AIChoice::kChase);
    if (ai.moveOutCity) return unlessHeld(AIChoice::kLeaveCastle);
    return unlessHeld(Team().teamId == TeamComponent::kPlayer ? AIChoice::kMarch : AIChoice::kWait);
  }

  void FindWayOut() const {
    // A door at z -10 counts as passed from -10.5 on.
    if (Pos().z >= Mind().inCityTargetPos.z - kDoorReach) StepOntoField();
    AvoidBlockedDoor();
  }

  void StepOntoField() const {
    FRigidComponent& body = Body();
    body.useSceneLimit = true;
    body.useCollider = true;
    body.radiusScale = 1;
    InftUtility::HeroTrackDeal(GetEntity(), nullptr, nullptr, InftUtility::kNearestLane);
    // Clearing the flag keeps this from running again, which would lower `ghost` twice.
    Mind().moveOutCity = false;
    --Unit().ghost;
  }

  void AvoidBlockedDoor() const {
    AIComponent& ai = Mind();
    const Ptr<FormationComponent> board = GameCore::World()->GetSingleCompoent<FormationComponent>();
    const Ptr<WallComponent> wall = board ? GameCore::World()->Get<WallComponent>(board->WallID) : nullptr;
    // A unit whose own door is open keeps it, even if another is nearer.
    if (!wall || !Contains(wall->blockUpGate, ai.toGateIndex)) return;
    const UnitUtility::NearestPoint door = UnitUtility::GetNestPos(board->doorPos, Pos(), wall->blockUpGate);
    ai.inCityTargetPos = door.pos;
    ai.toGateIndex = door.index;
  }
};

}  // namespace

REGISTER_NODE(AIThink_Unit);
