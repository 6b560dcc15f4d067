#include "ecs/components/LevelComponent.h"

#include "engine/core/List.h"

std::shared_ptr<LevelEvoData> LevelComponent::nowWaveEvoData() const {
  const int index = isInft ? 0 : nowWave;
  return HasIndex(levelEvoDatas, index) ? levelEvoDatas[index] : nullptr;
}

void LevelComponent::CopyFrom(Ptr<const LevelComponent> other) {
  if (!other) return;
  const LevelComponent live = std::exchange(*this, *other);

  gmAddEnemys = live.gmAddEnemys;
  wallID = live.wallID;
  haveWall = live.haveWall;
  bossComingEffect = live.bossComingEffect;
  bossInftComingEffect = live.bossInftComingEffect;
  // An endless wave was drawn by chance and is not drawn again, so its rows must come from the snapshot.
  if (!isInft || levelEvoDatas.empty()) levelEvoDatas = live.levelEvoDatas;
}
