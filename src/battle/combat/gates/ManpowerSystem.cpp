/*
 * Shares out the manpower pool and holds back the units for which it has no room. A new
 * ManpowerComponent takes its share at once or, on a unit, starts waiting: barred from acting,
 * faint, and under a bubble. Update tries again for those without a share, and removing the
 * component gives the share back. useManpower tells that a share is held, useRenderer that the
 * unit is shown and counted as waiting.
 */
#include "battle/combat/gates/ManpowerSystem.h"

#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/board/FomationInfoUI.h"
#include "ecs/components/BuffComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/visuals/LabelView.h"
#include "engine/scene/visuals/Visual.h"

REGISTER_SYSTEM(ManpowerSystem);

namespace {

/// Returns whether the pool had room.
bool TakeManpower(ManpowerComponent& manpower, FormationComponent& board) {
  // All or nothing. With a maximum of 10 and 8 in use, a unit that needs 2 gets them; one that
  // needs 3 is refused and nothing changes.
  if (board.maxManpower - board.manpower < manpower.needManpower) return false;
  board.manpower += manpower.needManpower;
  manpower.useManpower = true;
  return true;
}

/// A waiting unit stands on its gear: it shows faint and beneath the pieces, so that the board stays readable.
void ShowWaiting(EcsEntity& entity, bool waits) {
  constexpr float kWaitingAlpha = 0.45f;
  constexpr int kAboveTheTiles = 3;
  const Ptr<Node> picture = PictureOf(&entity);
  if (!picture) return;
  picture->tint.a = waits ? kWaitingAlpha : 1;
  if (const Ptr<SortGroup> group = picture->Get<SortGroup>()) {
    // Ending the wait puts the picture on the default layer at order 0, whatever it had before.
    group->layer = waits ? SortLayer("Board") : SortLayer();
    group->order = waits ? kAboveTheTiles : 0;
  }
}

void CountWaiting(FormationComponent& board, int change) {
  board.unManpower = Clamp(board.unManpower + change, 0, board.maxUnManpower);
}

void SetWaiting(EcsEntity& entity, FormationComponent& board, bool waits) {
  const int change = waits ? 1 : -1;
  // banAction is a counter, so bans from elsewhere survive the end of the wait. Each call with
  // true therefore has to be matched by exactly one with false.
  entity.Get<UnitComponent>()->banAction += change;
  if (const Ptr<BuffComponent> buffs = entity.Get<BuffComponent>()) buffs->ban = waits;
  entity.Get<ManpowerComponent>()->useRenderer = waits;
  ShowWaiting(entity, waits);
  CountWaiting(board, change);
}

}  // namespace

bool WaitsUnderBubble(const EcsEntity& entity) {
  const Ptr<ManpowerComponent> manpower = entity.Get<ManpowerComponent>();
  return manpower && manpower->useRenderer;
}

bool IsUnmanned(const EcsEntity& entity) {
  const Ptr<ManpowerComponent> manpower = entity.Get<ManpowerComponent>();
  return manpower && !manpower->useManpower;
}

void ManpowerSystem::Init() { units.Init<UnitComponent, ManpowerComponent>(world); }

void ManpowerSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<ManpowerComponent> manpower = component->As<ManpowerComponent>();
  if (!manpower) return;
  const Ptr<FormationComponent> board = world->GetSingleCompoent<FormationComponent>();
  // The share is tried first, whatever the entity is. UnitComponent has to be there already for
  // the wait to start; if it comes later, Update still tries for a share but there is no bubble.
  if (board && !TakeManpower(*manpower, *board) && entity->Has<UnitComponent>())
    StartWaiting(*entity, *manpower, *board);
}

void ManpowerSystem::StartWaiting(EcsEntity& entity, ManpowerComponent& manpower, FormationComponent& board) {
  SetWaiting(entity, board, true);
  // The unit must stop where it stands: PhySystem moves a body by its vec whether or not the unit
  // may act.
  entity.Get<UnitComponent>()->dir = {};
  if (const Ptr<FRigidComponent> body = entity.Get<FRigidComponent>()) body->vec = {};
  manpower.useManpower = false;
  manpower.manpowerEffect =
      GameEnetityFactory::CreatFollowEffect(PrefabName::Base_MyFormation_ManpowerBubble, &entity, true);
  FlashManpowerCount();
}

void ManpowerSystem::FlashManpowerCount() {
  const Ptr<FormationUIComponent> view = world->GetSingleCompoent<FormationUIComponent>();
  const auto panel = PictureBehaviour<FomationInfoUI>(view ? world->GetEntityByID(view->fomationInfoUIID) : nullptr);
  // The flash is only a hint, so it is quietly left out when the view, the panel, its text or the
  // player is absent.
  if (!panel || !panel->manpowerText) return;
  if (const Ptr<ClipPlayer> player = panel->manpowerText->GetNode()->Get<ClipPlayer>()) player->Play("ShowRedManpower");
}

void ManpowerSystem::Update() {
  const Ptr<FormationComponent> board = world->GetSingleCompoent<FormationComponent>();
  if (!board) return;
  for (const Ptr<EcsEntity> entity : units.GetEntitys()) {
    ManpowerComponent& manpower = *entity->Get<ManpowerComponent>();
    // The order of the tests matters, as TakeManpower changes the pool: useRenderer is asked last,
    // so a unit that never began to wait gets its share without lifting a ban it does not have.
    // Units are tried in list order and a small one may overtake: with 2 free, a unit needing 3
    // goes on waiting while a later one needing 2 is served.
    if (!manpower.useManpower && TakeManpower(manpower, *board) && manpower.useRenderer)
      SetWaiting(*entity, *board, false);
    // An id of -1 means no bubble; the exchange makes sure that it is destroyed only once.
    if (manpower.useManpower && manpower.manpowerEffect != -1)
      world->TryDestoryEntityByID(std::exchange(manpower.manpowerEffect, -1));
  }
}

void ManpowerSystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<ManpowerComponent> manpower = component->As<ManpowerComponent>();
  const Ptr<FormationComponent> board = manpower ? world->GetSingleCompoent<FormationComponent>() : nullptr;
  if (!board) return;
  // Only a unit that holds a share gives one back, and clearing the flag keeps it from being
  // returned twice.
  if (std::exchange(manpower->useManpower, false))
    board->manpower = Clamp(board->manpower - manpower->needManpower, 0, board->maxManpower);
  // A unit removed during its wait holds no share but is still in the waiting count.
  if (manpower->useRenderer) CountWaiting(*board, -1);
}
