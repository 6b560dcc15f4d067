// Lets the player edit the board, and keeps what is seen of it in step with its records. See docs/board.md.
#pragma once

#include "ecs/core/EcsSystem.h"
#include "ecs/core/EcsWorld.h"

class FormationSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

  // These take the entity with the FormationUIComponent, and do nothing until its view is built.

  /// Ends any drag: a piece from the board goes back to its cell, an offer to the waiting row.
  static void CancelDrag(Ptr<EcsEntity> viewEntity);
  /// Replaces the waiting pieces by three new offers, or six, free of charge.
  static void ReRollGear(Ptr<EcsEntity> viewEntity, bool choose6Gear);

 private:
  void DealFormation(Ptr<EcsEntity> boardEntity) const;
  void DealFormationUI(Ptr<EcsEntity> viewEntity) const;

  EcsMatcher group;     ///< Board views.
  EcsMatcher fomation;  ///< Boards.
  EcsMatcher roles;     ///< Piece views.
};
