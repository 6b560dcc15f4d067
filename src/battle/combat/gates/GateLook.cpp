/*
 * Turns a gate's gears and the board's state into a GateLook, then shows that on the wall, the
 * invincibility effect and the gate's two markers. Of only reads, so all changes to the scene lie
 * in Draw and CreateMarkers. CreateMarkers stores the marker IDs that Draw looks up, so it has to
 * run first for the markers to appear.
 */
#include "battle/combat/gates/GateLook.h"

#include "battle/combat/search/UnitUtility.h"
#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/field/WallRender.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/game/GameCore.h"
#include "engine/scene/visuals/LabelView.h"

namespace {

constexpr float kPassMarkerZ = -5.3f;
constexpr float kEmptyWarningZ = 1.7f;

bool IsFedByProducer(const GateComponent& gate, const FormationComponent& board) {
  // The empty list is ruled out first, so GetNestPos always has a door to choose from. The piece
  // must be dynamic, and the door chosen for its teamPos must be this gate's.
  return !board.doorPos.empty() && std::ranges::any_of(board.roleList, [&](const PiecePtr& piece) {
    return piece->isDynamic && IsProducer(*piece) &&
           UnitUtility::GetNestPos(board.doorPos, piece->teamPos).index == gate.groupInd;
  });
}

void DrawOnWall(const GateLook& look, WallRender& wall, int door) {
  std::vector<bool> signs(look.copySigns.size());
  for (std::size_t i = 0; i < signs.size(); ++i) signs[i] = look.copySigns[i];
  wall.ShowDoorBlock(door, look.isBlocked);
  wall.ShowIllusion(door, look.hasIllusion, look.illusionCools);
  wall.ShowCopyEffect(door, look.hasCopy);
  wall.ShowCopySign(signs, door);
  wall.ShowDoopTop(door, look.hasIllusion || look.hasCopy);
}

}  // namespace

GateLook GateLook::Of(const GateComponent& gate, const FormationComponent& board) {
  GateLook look;
  look.wallId = board.WallID;
  // The flags add up over all gears, so one matching gear is enough, and a single cooling illusion
  // gear marks the gate as cooling.
  for (const PiecePtr& gear : gate.doorGearData) {
    look.isBlocked |= gear->creatTargetFun == GearFun::BlockGateGear;
    look.isInvincible |= gear->creatTargetFun == GearFun::InvincibleGate;
    look.hasIllusion |= GateGears::IsIllusion(*gear);
    look.illusionCools |= GateGears::IsIllusion(*gear) && gear->freeF1 > 0;
    look.hasCopy |= GateGears::CopyKindOf(*gear) >= 0;
  }
  // The signs come from doorGearCdData, while hasCopy comes from doorGearData, so one can be set
  // without the other. Each bit is an index into kCopyKinds.
  for (const PiecePtr& charge : gate.doorGearCdData) {
    if (const int kind = GateGears::CopyKindOf(*charge); kind >= 0) look.copySigns.set(kind);
  }
  look.isFed = IsFedByProducer(gate, board);
  look.warnsOfEmptyLane = board.isEditorMode && gate.emenyOffense && !look.isBlocked && !look.isFed;
  return look;
}

void GateLook::Draw(GateComponent& gate) const {
  const Ptr<EcsWorld> world = GameCore::World();
  if (const auto wall = PictureBehaviour<WallRender>(world->GetEntityByID(wallId)))
    DrawOnWall(*this, *wall, gate.groupInd);

  // A block outranks invincibility. The exchange leaves -1 behind, which lets a later Draw create
  // the effect again.
  if (!isInvincible || isBlocked) {
    world->TryDestoryEntityByID(std::exchange(gate.invincibleEffectID, -1));
  } else if (gate.invincibleEffectID == -1) {
    // Reached only while no effect is recorded, so repeated draws do not pile up copies.
    gate.invincibleEffectID =
        GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_60022_InvincibleGateEffect, gate.displayerPos);
  }

  const Ptr<EcsEntity> passMarker = world->GetEntityByID(gate.gatePassID);
  // At most one mode shows: Mode2 for a fed gate, Mode1 for an unfed one, and neither when it is
  // blocked.
  ShowPart(passMarker, "Mode1", !isBlocked && !isFed);
  ShowPart(passMarker, "Mode2", !isBlocked && isFed);
  ShowPart(world->GetEntityByID(gate.gateEmptyTip), "root", warnsOfEmptyLane);
}

// Can be called again without doubling anything, since a marker is created only while its ID is
// -1.
void GateLook::CreateMarkers(GateComponent& gate) {
  const auto create = [&gate](std::string_view prefab, float z) {
    return GameEnetityFactory::CreatEffect(prefab, {gate.displayerPos.x, gate.displayerPos.y, z});
  };
  if (gate.gatePassID == -1) gate.gatePassID = create(PrefabName::Base_MyUnits_80001_GatePass, kPassMarkerZ);
  if (gate.gateEmptyTip != -1) return;

  gate.gateEmptyTip = create(PrefabName::Base_MyUnits_80101_GateEmpty, kEmptyWarningZ);
  const Ptr<EcsEntity> warning = GameCore::World()->GetEntityByID(gate.gateEmptyTip);
  if (const Ptr<LabelView> label = PictureBehaviour<LabelView>(warning)) label->SetText(Lz().GetText("InGameUI_034"));
  // Starts hidden, until Draw finds that the lane deserves the warning.
  ShowPart(warning, "root", false);
}
