/*
 * Keeps a record of graves during the battle and turns them into temporary heroes on the king's
 * side. Sustain lets the graveyard follow the units on the field. Release tops the graves up from
 * the board's pieces, takes them all out, and makes one ghost for each. A ghost is first created
 * as an ordinary hero, then given its lifetime, bonuses and looks, and last its place in a lane.
 * Upgrades change the values that Release reads, so they count from the next cast on.
 */
#include "battle/ai/endless/InftUtility.h"
#include "battle/board/Pieces.h"
#include "battle/buffs/kings/Graveyard.h"
#include "battle/buffs/kings/KingSkill.h"
#include "ecs/components/AutoDeathComponent.h"
#include "ecs/components/LevelComponent.h"

/// Raises the fallen heroes, and others to make up the number, as ghosts that fight for a while.
class Buff_KingRaiseDead : public KingSkill {
 public:
  static constexpr char BuffName[] = "KingRaiseDead";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override {
    // The setup runs just when no other buff is handed in. Doing it again would set the limit back
    // to graveCount and lose what Level4 added.
    if (newBuff) return;
    Default(graveCount, 10);
    Default(undeadDuration, 10);
    graveyard.limit = RoundToInt(graveCount);
  }

  void BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity> king) override {
    KingSkill::BuffDispose(world, king);
    graveyard.ClearGraves();
  }

 private:
  static constexpr Color kGhostTint{0.9f, 0.439f, 0.981f, 0.631f};
  static constexpr float kGhostBodyScale = 0.4f;

  void Learn(Ptr<EcsEntity>, const BuffBase& upgrade) override {
    if (upgrade.buffName == "Level1") {
      undeadAtkAddPercent += upgrade.f1;
      undeadFollowEffectPrefab = upgrade.f8;
    } else if (upgrade.buffName == "Level2") {
      undeadHpAddPercent += upgrade.f1;
      // Replaces the size, while the attack, health, duration and limit upgrades add up.
      undeadScalePercent = upgrade.f2;
    } else if (upgrade.buffName == "Level3") {
      undeadDuration += upgrade.f1;
    } else if (upgrade.buffName == "Level4") {
      graveyard.limit += RoundToInt(upgrade.f1);
    }
  }

  void Sustain(Ptr<EcsEntity> king, float) override {
    const Ptr<FormationComponent> board = GetOwnerFormation(king);
    // While the board is being edited, graves are thrown away and none are recorded.
    if (board && board->isEditorMode) return graveyard.ClearGraves();
    graveyard.TrackBattlefieldUnits(king);
  }

  void Release(Ptr<EcsEntity> king) override {
    PlaySound(SoundAssetsEnum::KingUseSkill4);
    // All ghosts rise within this one call, so there is no longer cast to hold the king for.
    SetCasting(king, false);
    // Must come before Exhume, which hands out the graves that are there at that moment.
    if (const Ptr<FormationComponent> board = GetOwnerFormation(king)) graveyard.FillGravesFromAliveGears(*board);
    for (GraveRecord& grave : graveyard.Exhume()) {
      KeepToLane(grave);
      ReviveUndead(king, grave);
    }
  }

  static void KeepToLane(GraveRecord& grave) {
    const Ptr<LevelComponent> level = GameCore::World()->GetSingleCompoent<LevelComponent>();
    if (!level || !level->isInft) return;
    // Lanes count from 1 here and tracks from 0, so track 0 becomes lane 1. Anything below 1 means
    // that no lane is known yet.
    if (grave.teamGroup < 1) grave.teamGroup = InftUtility::GetTrackIndexByPos(grave.pos) + 1;
    // Needs the lane settled above. It changes the record itself, so the hero is already created
    // at the corrected place.
    grave.pos = InftUtility::GetPosByTrackLimit(grave.pos, grave.teamGroup);
  }

  void ReviveUndead(Ptr<EcsEntity> king, const GraveRecord& grave) {
    UnitOrder order;
    order.id = grave.heroId;
    order.team = TeamOf(king);
    order.pos = grave.pos;
    order.level = grave.level;
    order.star = grave.star;
    order.rare = grave.rare;
    order.parentid = UnitOf(king)->parent;
    const Ptr<EcsEntity> ghost = GameEnetityFactory::CreatHero(order);
    // A grave whose hero can't be created is skipped, and the others still rise.
    if (!ghost) return;
    graveyard.AddGhost(ghost->id);
    ghost->GetOrAdd<AutoDeathComponent>()->keepTime = undeadDuration;
    Strengthen(*UnitOf(ghost));
    Dress(ghost, grave);
    PutOnField(ghost, grave.teamGroup);
  }

  void Strengthen(UnitComponent& ghost) const {
    // An upgrade of 30 is written as an entry made of the stat's name, the number and a percent
    // sign. Values of 0 add no entry.
    if (undeadAtkAddPercent != 0) ghost.entrys.push_back("Atk_" + ToText(undeadAtkAddPercent) + "%");
    if (undeadHpAddPercent != 0) ghost.entrys.push_back("Hp_" + ToText(undeadHpAddPercent) + "%");
    ghost.triggerCal = true;
  }

  void Dress(Ptr<EcsEntity> ghost, const GraveRecord& grave) const {
    UnitOf(ghost)->spSkinLevel = grave.spSkinLevel;
    UnitOf(ghost)->normalSkinLevel = grave.normalSkinLevel;
    AnimatorComponent& animator = *AnimatorOf(ghost);
    // Heroes at the top star take their skin number from the special level, all others from the
    // normal one.
    animator.SetSkin("Hero" + ToText(grave.star == kTopStar ? grave.spSkinLevel : grave.normalSkinLevel));
    animator.color = kGhostTint;
    animator.triggerChangedColor = true;

    // A percentage: 150 makes the ghost half as large again, and 0 or less leaves its size alone.
    // It must precede the block below, which copies the new scale to the picture.
    if (undeadScalePercent > 0) ResizeOf(ghost, ScaleOf(ghost) * (undeadScalePercent / 100));
    if (const Ptr<Render3DComponent> picture = ghost->Get<Render3DComponent>()) {
      picture->SetScale(ScaleOf(ghost));
      picture->SetPos(grave.pos);
    }
    GameEnetityFactory::CreatEffect(PrefabName::Kings_11004_TombstoneEffect, grave.pos);
    if (!undeadFollowEffectPrefab.empty()) GameEnetityFactory::CreatFollowEffect(undeadFollowEffectPrefab, ghost, true);
  }

  /// It rises outside the castle, so it has no gate to pass.
  static void PutOnField(Ptr<EcsEntity> ghost, int lane) {
    ghost->Get<TeamComponent>()->group = lane;
    ghost->Get<TeamComponent>()->exitGate = true;
    FRigidComponent& body = *BodyOf(ghost);
    body.useCollider = body.useSceneLimit = true;
    body.radiusScale = kGhostBodyScale;
    // Negative lanes become 0 here, though the team's group keeps the value as given.
    body.useTrack = std::max(lane, 0);
  }

  // Level3 writes through to f4. Level4 raises the graveyard's limit and leaves f3 as it was.
  float &graveCount = f3, &undeadDuration = f4;
  float undeadAtkAddPercent = 0, undeadHpAddPercent = 0, undeadScalePercent = 100;
  std::string undeadFollowEffectPrefab;
  Graveyard graveyard;
};
REGISTER_BUFF(Buff_KingRaiseDead);
