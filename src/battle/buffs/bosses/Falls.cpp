// Boss skills that throw something at the player's board. What happens there is up to the buff that it carries.
#include "battle/board/FormatioUtility.h"
#include "battle/buffs/bosses/Buff_IceDestoryOneGear.h"
#include "battle/buffs/bosses/CooldownBossCast.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "kernel/Debuger.h"

namespace {

/// Upright, and at its thrower's scale.
Ptr<EcsEntity> PickUp(std::string_view prefab, Ptr<EcsEntity> caster, Vec3 offset = {}) {
  return EcsPrefabUtility::CreatPrefabEntity(prefab, PosOf(caster) + offset, Vec3{}, ScaleOf(caster));
}

void Launch(Ptr<EcsEntity> carrier, std::string_view strike) {
  // The buff is permanent because the strike itself decides when its carrier is destroyed.
  if (carrier) BuffUtility::AddBuffToTarget(carrier, strike, true, BuffBase::kPermanent);
}

}  // namespace

/// Knocks a gear onto another cell.
class Buff_DiciFall : public CooldownBossCast {
 public:
  static constexpr char BuffName[] = "DiciFall";

 private:
  // With f2 at 3 and f1 at 8, the cast starts at about 3 s, releases at 3.43 and ends at 3.68; the
  // next is due at about 11.68.
  Plan CastPlan() const override { return {.clip = "Attack3", .windUp = 0.43f, .recovery = 0.25f}; }

  void Release(Ptr<EcsEntity> caster) override {
    // The spike starts at the caster's collider offset, not at his position itself.
    Launch(PickUp(PrefabName::Base_MyUnits_20006_ShiciEffect, caster, caster->Get<ColliderComponent>()->offset),
           "DiciOneGear");
  }
};
REGISTER_BUFF(Buff_DiciFall);

/// Shuffles a block of gears.
class Buff_FengFall : public CooldownBossCast {
 public:
  static constexpr char BuffName[] = "FengFall";

 private:
  Plan CastPlan() const override { return {.clip = "Skill2", .windUp = 0.93f, .recovery = 0.23f}; }

  void Release(Ptr<EcsEntity> caster) override {
    // Unlike PickUp, this passes no scale, so the effect does not take on the size of its caster.
    Launch(EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyUnits_30211_FenEffect, PosOf(caster), Vec3{}),
           "FengOneGear");
  }
};
REGISTER_BUFF(Buff_FengFall);

/// Freezes several gears, a different one with each rock.
class Buff_IceRockFall : public CooldownBossCast {
 public:
  static constexpr char BuffName[] = "IceRockFall";

 private:
  Plan CastPlan() const override { return {.clip = "Skill2", .windUp = 0.41f, .recovery = 0.5f}; }

  void OnStart(Ptr<EcsEntity>) override { Debuger::Log("Buff_IceRockFall t2 <= 0"); }

  void Release(Ptr<EcsEntity> caster) override {
    const Ptr<FormationComponent> board = GameCore::World()->GetSingleCompoent<FormationComponent>();
    if (!board) return;
    // Gathered once for the whole cast and shared by its rocks: each piece taken leaves the list,
    // so two rocks never get the same one.
    PieceList candidates = WorkingPieces(*board);
    // A fraction rounds up, so 2.5 throws three rocks.
    for (int left = CeilToInt(rocks); left > 0; --left) {
      PlaySound(SoundAssetsEnum::EnemyAtk1);
      const Ptr<EcsEntity> rock = PickUp(PrefabName::Base_MyUnits_30411_Rock, caster);
      Launch(rock, Buff_IceDestoryOneGear::BuffName);
      const Ptr<Buff_IceDestoryOneGear> strike = BuffOf<Buff_IceDestoryOneGear>(rock);
      // The strike has to be on the rock already, so this follows Launch. Once the candidates run
      // out TakeAny gives null, and the remaining rocks fall on random spots and freeze nothing.
      strike->SetTarget(TakeAny(candidates), *board, rock);
      // Setting this after the launch is early enough, since the strike reads its freeze time only
      // from the impact on.
      strike->f3 = freezeSeconds;
    }
  }

  static PieceList WorkingPieces(const FormationComponent& board) {
    PieceList pieces;
    for (const int uuid : FormatioUtility::GetInGridRoleUUIDs(board)) {
      const PiecePtr piece = FormatioUtility::GetRoleDataByUUID(board.roleList, uuid);
      // A piece that is still frozen from an earlier cast has isFixedEnable cleared and is passed
      // over, so its freeze is not doubled.
      if (piece && !IsPowerSource(*piece) && piece->isFixedEnable) pieces.push_back(piece);
    }
    return pieces;
  }

  /// Null when none is left.
  static PiecePtr TakeAny(PieceList& pieces) {
    if (pieces.empty()) return nullptr;
    // With five pieces a draw of 0.7 gives 3.5, which floors to index 3, the fourth piece.
    const PiecePtr piece = pieces.at(FloorToInt(GameCore::Random() * static_cast<float>(pieces.size())));
    std::erase(pieces, piece);
    return piece;
  }

  // These are references and not copies, so they show whatever f3 and f4 hold at the moment of the
  // release.
  const float &freezeSeconds = f3, &rocks = f4;
};
REGISTER_BUFF(Buff_IceRockFall);

/// Takes a star off a gear.
class Buff_GearLevelDownFall : public HurtBossCast {
 public:
  static constexpr char BuffName[] = "GearLevelDownFall";

 private:
  Plan CastPlan() const override { return {.clip = "DownLevelSkill", .windUp = 0.5f, .recovery = 0.5f}; }

  void Release(Ptr<EcsEntity> caster) override {
    // Without a castle wall the boss still goes through the whole cast, but throws nothing. The
    // health step is spent as well, because the threshold was lowered at the start.
    if (!CastleWall()) return;
    PlaySound(SoundAssetsEnum::EnemyAtk1);
    Launch(EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyUnits_20008_DownLevelEffect, PosOf(caster)),
           "LevelDownOneGear");
  }
};
REGISTER_BUFF(Buff_GearLevelDownFall);

/// Smashes a gear.
class Buff_RockFall : public HurtBossCast {
 public:
  static constexpr char BuffName[] = "RockFall";

 private:
  Plan CastPlan() const override { return {.clip = "Skill2", .windUp = 1.03f, .recovery = 0.35f}; }

  void Release(Ptr<EcsEntity> caster) override {
    if (!CastleWall()) return;
    PlaySound(SoundAssetsEnum::EnemyAtk1);
    // No target is handed over here: the strike picks its own piece when its buff is added.
    Launch(PickUp(rockTemplate, caster), "RockDestoryOneGear");
  }

  const std::string& rockTemplate = f8;
};
REGISTER_BUFF(Buff_RockFall);
