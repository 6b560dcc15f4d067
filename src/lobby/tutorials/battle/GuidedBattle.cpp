/*
 * Gives the tutorials access to the battle's state and to points on the UI root. Components and
 * views are looked up anew on each call, so a rebuilt board is picked up without any notice. Some
 * queries answer with null, zero or false when the battle is not set up, while Speed and the two
 * point functions need it to exist.
 */
#include "lobby/tutorials/battle/GuidedBattle.h"

#include "battle/ai/machine/FSMHandle.h"
#include "battle/board/cells/BoardGeometry.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/presentation/board/FomationInfoUI.h"
#include "ecs/components/BTFSMComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/RuleComponent.h"
#include "ecs/components/TimeComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"
#include "engine/scene/visuals/LabelView.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "ui/screens/battle/hud/InGameTopUI.h"
#include "views/UI_InGameTopUI.h"

namespace GuidedBattle {

Ptr<FormationComponent> Board() { return GameCore::World()->GetSingleCompoent<FormationComponent>(); }

Ptr<FormationUIComponent> BoardUi() { return GameCore::World()->GetSingleCompoent<FormationUIComponent>(); }

Ptr<UI_InGameTopUI> TopBar() {
  const Ptr<InGameTopUI> screen = ShownUI<InGameTopUI>();
  return screen ? screen->view.Get() : nullptr;
}

// Zero means either that no wave has begun or that there is no level.
int Wave() {
  const Ptr<LevelComponent> level = GameCore::World()->GetSingleCompoent<LevelComponent>();
  return level ? level->nowWave : 0;
}

// Returns a reference so that a tutorial can set the speed as well as read it.
float& Speed() { return GameCore::World()->GetSingleCompoent<TimeComponent>()->speedScale; }

bool IsEditing() { return Board() && Board()->isEditorMode; }

// Not the plain opposite of IsEditing: without a board both are false.
bool IsFighting() { return Board() && !Board()->isEditorMode; }

bool IsOver() {
  const Ptr<EcsEntity> rules = GameCore::World()->GetSingleCompoentEntity<RuleComponent>();
  const Ptr<FSMHandle> machine = rules ? rules->Get<BTFSMComponent>()->fsmhandle.get() : nullptr;
  // A missing machine or current state counts as not over.
  return machine && machine->nowState && machine->nowState->action->name == "RuleGameOver";
}

// Also true before any overlay has opened, so a script waits on it only after showing one.
bool IsOverlayClosed() { return !ShownUI<GuideUI>(); }

Vec2 PointOfEntity(int entityId) {
  return FormatioUtility::WorldToUiScreenPosition(BoardScene::NodeOf(entityId)->WorldPosition());
}

Vec2 PointOfManpower() {
  const Ptr<FomationInfoUI> panel = BoardScene::Widget<FomationInfoUI>(BoardUi()->fomationInfoUIID);
  return FormatioUtility::WorldToUiScreenPosition(panel->manpowerText->GetNode()->WorldPosition());
}

}  // namespace GuidedBattle
