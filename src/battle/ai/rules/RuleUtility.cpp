/*
 * Keeps no state of its own: what it changes lives in the world's single components or in the unit
 * or formation passed in. The board's view is an entity apart that refers to the formation by id,
 * so it can be replaced while the formation stays. The developer's request arrives in
 * RuleComponent::choose, the same string that the graph's IsRuleChoose conditions test.
 */
#include "battle/ai/rules/RuleUtility.h"

#include "battle/ai/machine/Choices.h"
#include "battle/ai/rules/BattleParts.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/List.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"

namespace RuleUtility {

void AdvBuffInit(FormationComponent& formation, bool isInft) {
  using namespace UserDailyBuffData_Utility;
  int source = 0;
  for (const auto& boost :
       {GetKingBuffHeroRogue(isInft), GetWeekBuffHeroRogue(isInft), GetDailyBuffHeroRogue(isInft)}) {
    ++source;
    for (const std::string& id : boost.rogueIds) {
      // The type is recorded only for an id that was new. The sources count 1 for the king, 2 for
      // the week and 3 for the day, so an id "x" named by both week and day is stored once, as
      // "x_2".
      if (AddUnique(formation.advRogue, id)) formation.advRogueType.push_back(fmt::format("{}_{}", id, source));
    }
    for (const std::string& id : boost.heroIds) AddUnique(formation.advRogueHero, id);
  }
}

void ShowBoard() {
  constexpr float kEditingOffset = 6;
  const Ptr<EcsWorld> world = GameCore::World();
  if (const Ptr<EcsEntity> old = world->GetSingleCompoentEntity<FormationUIComponent>()) old->Destory();

  auto view = std::make_unique<FormationUIComponent>();
  view->useCameraSet = false;
  view->target = world->GetSingleCompoentEntity<FormationComponent>()->id;
  // The view's fields are set before it is added, so whatever reacts to the new component finds
  // its target.
  world->CreatEntity()->Add(std::move(view));
  Battle::Board().zOffset = kEditingOffset;
}

void Celebrate(EcsEntity& unit) {
  UnitComponent& state = *unit.Get<UnitComponent>();
  state.isActing = true;
  state.dir = {};
  ++state.banDirCtrl;
  // MachineSystem skips a banned component, so the unit's AI cannot start another action over the
  // cheer.
  if (const Ptr<AIComponent> ai = unit.Get<AIComponent>()) ai->ban = true;
  if (const Ptr<FRigidComponent> body = unit.Get<FRigidComponent>()) body->vec = {};
  if (const Ptr<AnimatorComponent> animator = unit.Get<AnimatorComponent>()) {
    animator->nowClip = "Win";
    animator->unitSpeedScale = 1;
  }
}

bool TakeFastOver() {
  std::string& verdict = Battle::Rule().choose;
  // Any other verdict stays untouched, because the graph's lines still have to read it.
  if (verdict != Verdict::kFastOver) return false;
  verdict.clear();
  return true;
}

}  // namespace RuleUtility
