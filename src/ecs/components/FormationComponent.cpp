#include "ecs/components/FormationComponent.h"

#include "battle/board/Pieces.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"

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
  for (const auto& piece : roleList) {
    piece->pedestalId = -1;
    // Only a boss's ice stops a piece that has no lock, and the ice is not saved.
    if (piece->fixEnableMode == -1 || piece->fixEnableMode == GearLock::kOpen) piece->isFixedEnable = true;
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
