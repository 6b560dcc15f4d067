/*
 * Keeps the signs of the coming wave in step with the editing of the board. DealBossComing
 * compares what is up, known from the effect ids in LevelComponent, with whether the board is
 * being edited, and then shows or fades. The texts are summed from nowEnemyCreatDatas, so the wave
 * must be prepared before the signs go up. A campaign wave has one sign, an endless wave one for
 * each lane that has enemies.
 */
#include "battle/combat/waves/WavePreview.h"

#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/field/FormationEnemyComing.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"

namespace {

using WavePreview::Lines;

constexpr Vec3 kCampaignSignPos{0, 0, 5.5f};
constexpr std::array<Vec3, 3> kLaneSignPos{{{-6.8f, 0, 7}, {0, 0, 7}, {6.8f, 0, 7}}};
constexpr float kSignFadeTime = 1;

// Merges creators of the same enemy: one with 3 batches of 4 and one with 2 batches of 5 give a
// single line with 22. The other fields come from the first creator met.
void CountInto(Lines& lines, const LevelEvoEnemyCreatorData& creator) {
  const int count = creator.creatTime * creator.oneTimeCreatCount;
  const auto listed = std::ranges::find(lines, creator.enemyID, &LevelEvoEnemyInfoComingData::enemyID);
  if (listed != lines.end()) {
    listed->num += count;
    return;
  }
  LevelEvoEnemyInfoComingData& line = lines.emplace_back();
  line.enemyID = creator.enemyID;
  line.isBoss = creator.isBoss;
  line.groupTrack = creator.groupTrack;
  line.num = count;
  // Without a hero row the line keeps its default rarity of 1 and has no icon or occupation.
  if (const Ptr<const HeroData> row = HeroDataHandler::Instance().Get(creator.enemyID)) {
    line.rare = row->rare;
    line.occupation = row->Occupation;
    line.iconPath = ResPath::GetItem_Enemy(row->IconRes);
  }
}

Ptr<FormationEnemyComing> SignOf(int id) {
  return PictureBehaviour<FormationEnemyComing>(GameCore::World()->GetEntityByID(id));
}

void ShowCampaignSign(LevelComponent& level) {
  level.bossComingEffect =
      GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_EnemyComingTip_EnemyComingMainTip, kCampaignSignPos);
  if (const Ptr<FormationEnemyComing> sign = SignOf(level.bossComingEffect)) {
    Lines lines = WavePreview::GetEnemyMainComingInfo(level);
    sign->SetMainComTip(lines);
    sign->ShowAnim();
  }
  if (level.bossComingEffect == -1) level.showEmenyComingTip = false;  // Or its absence is reported every step.
}

void ShowLaneSigns(LevelComponent& level) {
  std::array<Lines, 3> lanes = WavePreview::GetEnemyInftComingInfo(level);
  for (int i = 0; i < Count(lanes); ++i) {
    if (lanes[i].empty()) continue;
    const int id =
        GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_EnemyComingTip_EnemyComingTip, kLaneSignPos[i]);
    // Kept even if no sign is found behind the id, because the filled list is what stops
    // DealBossComing from creating the signs again in the next step.
    level.bossInftComingEffect.push_back(id);
    if (const Ptr<FormationEnemyComing> sign = SignOf(id)) {
      sign->SetInftComTip(lanes[i]);
      sign->ShowAnim();
    }
  }
  for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<GateComponent>()) {
    GateComponent& gate = *entity->Get<GateComponent>();
    // groupInd counts from 0, as the lanes do here. A gate whose lane is empty this time loses its
    // mark, and a gate outside the three lanes keeps what it had.
    if (HasIndex(lanes, gate.groupInd)) gate.emenyOffense = !lanes[gate.groupInd].empty();
  }
}

// Both lookups are tested, because in an endless wave the campaign's id arrives here as -1.
void FadeSign(int id) {
  if (const Ptr<FormationEnemyComing> sign = SignOf(id)) sign->FadeAnim();
  if (const Ptr<EcsEntity> entity = GameCore::World()->GetEntityByID(id))
    entity->GetOrAdd<AutoDestoryComponent>()->keepTime = kSignFadeTime;
}

}  // namespace

namespace WavePreview {

Lines GetEnemyMainComingInfo(const LevelComponent& level) {
  Lines lines;
  for (const auto& creator : level.nowEnemyCreatDatas) CountInto(lines, *creator);
  return lines;
}

std::array<Lines, 3> GetEnemyInftComingInfo(const LevelComponent& level) {
  std::array<Lines, 3> lanes;
  for (const auto& creator : level.nowEnemyCreatDatas) {
    // Tracks count from 1, so track 3 goes to index 2. A creator with any other track, such as the
    // campaign's 0, is left out.
    if (HasIndex(lanes, creator->groupTrack - 1)) CountInto(lanes[creator->groupTrack - 1], *creator);
  }
  return lanes;
}

// Safe to call at every step: signs go up only when none is up, and come down only when one is.
void DealBossComing(LevelComponent& level, bool isEditing) {
  const bool isUp = level.bossComingEffect != -1 || !level.bossInftComingEffect.empty();
  if (isEditing && !isUp && level.showEmenyComingTip) {
    (level.isInft ? ShowLaneSigns : ShowCampaignSign)(level);
  } else if (!isEditing && isUp) {
    // The exchange forgets the ids along with the fading, so the next call finds nothing up and
    // does not fade twice.
    FadeSign(std::exchange(level.bossComingEffect, -1));
    for (const int id : std::exchange(level.bossInftComingEffect, {})) FadeSign(id);
    // Without this the same signs would return as soon as editing resumed. Preparing a campaign
    // wave sets the flag again.
    level.showEmenyComingTip = false;
  }
}

}  // namespace WavePreview
