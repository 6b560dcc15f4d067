/*
 * Compares on each update whether an enemy wall exists with what the scenery shows, and swaps the
 * parts when the two differ.
 */
#include "battle/combat/waves/FInftSystem.h"

#include "battle/combat/units/EntityPicture.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/WallComponent.h"

REGISTER_SYSTEM(FInftSystem);

void FInftSystem::Init() { walls.Init<WallComponent, TeamComponent>(world); }

void FInftSystem::Update() {
  const bool enemyWallExist = std::ranges::any_of(walls.GetEntitys(), [](Ptr<EcsEntity> wall) {
    return wall->Get<TeamComponent>()->teamId == TeamComponent::kEnemy;
  });
  const Ptr<FormationComponent> board = world->GetSingleCompoent<FormationComponent>();
  // The board is tested first, so that without one the new state is not marked as shown and the
  // swap waits for a later update.
  if (!board || std::exchange(sceneryShowsEnemyWall, enemyWallExist) == enemyWallExist) return;

  const Ptr<EcsEntity> laneWalls = world->GetEntityByID(board->trackWallID);
  ShowPart(laneWalls, "GWall/wall1", !enemyWallExist);
  ShowPart(laneWalls, "GWall/wall2", enemyWallExist);
  ShowPart(world->GetEntityByID(board->fenceID), "Fence", !enemyWallExist);
}
