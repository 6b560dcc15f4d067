/*
 * Flies to one piece, stops it, and starts it again when the freeze is over. The carrier outlives
 * its impact unseen, because its buff counts the freeze down and its disposal thaws the piece.
 */
#include "battle/buffs/bosses/Buff_IceDestoryOneGear.h"

#include "battle/board/FormatioUtility.h"
#include "battle/buffs/Shooting.h"
#include "battle/combat/units/EntityPicture.h"
#include "ecs/components/FormationComponent.h"
#include "engine/scene/visuals/SpriteView.h"

REGISTER_BUFF(Buff_IceDestoryOneGear);

void Buff_IceDestoryOneGear::SetTarget(const PiecePtr& roleData, const FormationComponent& formation,
                                       Ptr<EcsEntity> carrier) {
  AimAt(roleData, formation);
  // Needs the target position that AimAt has just set.
  PaceToOneSecond(carrier);
}

void Buff_IceDestoryOneGear::Impact(Ptr<EcsEntity> carrier) {
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_30411_IceDestoryEffect, targetPos);
  if (const Ptr<Render3DComponent> picture = carrier->Get<Render3DComponent>()) picture->render = false;
  if (!TargetPiece()) return;
  const CellList cells = FormatioUtility::GetGridByRoleUUID(*Board(), targetUuid);
  if (cells.empty()) return;

  hasFrozen = true;
  frozenLeft = FreezeTime();
  SetWorking(false);
  effectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_30411_IceEffect,
                                             FormatioUtility::GetPosByGridXY(PositionOf(*cells.front())));
}

bool Buff_IceDestoryOneGear::Aftermath(float delta) {
  const Ptr<EcsEntity> block = GameCore::World()->GetEntityByID(effectId);
  // The freeze also ends early when the ice block or the piece itself has gone.
  if (!block || !TargetPiece() || Shooting::RunsOut(frozenLeft, delta)) return true;
  // The ice fades in step with the time left: 0.5 of 2 seconds gives an alpha of 0.25.
  if (const auto ice = PictureBehaviour<SpriteView>(block)) ice->color = Color().WithAlpha(frozenLeft / FreezeTime());
  FixedPos(block);
  return false;
}

void Buff_IceDestoryOneGear::FixedPos(Ptr<EcsEntity> block) const {
  const CellList cells = FormatioUtility::GetGridByRoleUUID(*Board(), targetUuid);
  if (!cells.empty()) MovePosOf(block, FormatioUtility::GetPosByGridXY(PositionOf(*cells.front())));
}

void Buff_IceDestoryOneGear::BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity>) {
  DestroyEffect();
  // A strike that froze nothing must not switch its target on, as another strike may be holding
  // that piece.
  if (hasFrozen) SetWorking(true);
}

void Buff_IceDestoryOneGear::SetWorking(bool working) const {
  const PiecePtr piece = TargetPiece();
  if (!piece) return;
  piece->isFixedEnable = working;
  Board()->triggerGearCal = true;
}
