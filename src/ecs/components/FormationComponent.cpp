#include "ecs/components/FormationComponent.h"

#include "battle/board/Pieces.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"

namespace {

void ForgetEntities(FormatioRoleData& piece) {
  piece.followUI = piece.pedestalId = piece.showAddEffectId = piece.PDSpeedId = -1;
  if (piece.creatTargetFun == GearFun::Crump) piece.freeF4 = 0;  // A bomb's burning fuse.
  // Only a boss's ice stops a piece that has no lock, and the ice is not saved.
  if (piece.fixEnableMode == -1 || piece.fixEnableMode == GearLock::kOpen) piece.isFixedEnable = true;
}

}  // namespace

bool FormationComponent::ProduceHero(std::string_view nowCreatHero) const {
  return unManpower < maxUnManpower || Contains(advManpowerHero, nowCreatHero);
}

int FormationComponent::GetAdvBuffType(std::string_view rogueId) const {
  for (const std::string& entry : advRogueType) {
    if (Contains(entry, rogueId)) return ParseInt(Split(entry, '_').at(1));
  }
  return 0;
}

void FormationComponent::CopyFrom(Ptr<const FormationComponent> other) {
  if (!other) return;
  const FormationComponent live = std::exchange(*this, *other);
  for (const auto& piece : roleList) ForgetEntities(*piece);
  for (const auto& piece : exAddRoleList) ForgetEntities(*piece);
  for (const auto& cell : gridList) {
    if (std::ranges::count(roleList, cell->roleDataUuid, &FormatioRoleData::uuid) == 0) cell->roleDataUuid = -1;
  }

  // The set-up of this run has made these, and the snapshot's belong to a world that is gone.
  KingPrefabId = live.KingPrefabId;
  WallID = live.WallID;
  trackWallID = live.trackWallID;
  fenceID = live.fenceID;
  doorsID = live.doorsID;
  helpHeroList = live.helpHeroList;
  triggerKingAddBuffAni = live.triggerKingAddBuffAni;
  triggerFreshKingBuffList = live.triggerFreshKingBuffList;
  unManpower = live.unManpower;
  gemFresh = live.gemFresh;
  reRoll6NeedGem = live.reRoll6NeedGem;
  predictAdto6GearGem = live.predictAdto6GearGem;
}
