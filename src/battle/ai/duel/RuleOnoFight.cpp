// One bout: the chosen hero against the level's current enemy, until either falls.
#include "battle/ai/duel/DuelState.h"
#include "battle/ai/rules/RuleUtility.h"
#include "battle/board/pieces/PieceFactory.h"
#include "battle/combat/BuffKit.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/EnemyDropComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "kernel/audio/AudioModule.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/duel/InGameOnoMainUI.h"
#include "views/UI_InGameOnoMainUI.h"

namespace {

// Enter starts a short delay, the first Visit after it brings the fighters in, and later ones
// watch until a unit is gone. Visit answers Failed while the bout goes on and Succeeded when it
// ends, whoever won; the outcome is in duel.isWin.
class RuleOnoFight : public DuelState {
  static constexpr float kEntranceDelay = 1;
  static constexpr float kCounterHintSeconds = 3;
  static constexpr Vec3 kEnemyPlace{1, 0, 17};
  static constexpr Vec3 kHeroPlace{0, 0, -5};
  // Given to leftover bullets in End, to match neither fighter.
  static constexpr int kNoSuchTarget = -100;

  void Enter() override {
    Screen().view->m_State->SetIndex(InGameOnoMainUI::kFighting);
    PlaySound(SoundAssetsEnum::StartFight);
    waitTime = 0;
    hasBegun = false;
  }

  BTNodeResult Visit(float delta) override {
    OnoComponent& duel = Duel();
    // After the start hasBegun ends this test early, so the wait is not counted any further.
    if (!hasBegun && !HasWaited(kEntranceDelay, delta)) return BTNodeResult::Failed;
    if (!std::exchange(hasBegun, true)) {
      Begin(duel);
      duel.powerTime -= delta;  // The frame that brings the fighters in counts twice against the power form.
    }
    duel.powerTime -= delta;

    const Ptr<EcsEntity> hero = GameCore::World()->GetEntityByID(duel.heroid);
    const Ptr<EcsEntity> enemy = GameCore::World()->GetEntityByID(duel.enemyid);
    // Comes before the check for the end, so the health of the last frame is stored as well.
    if (UnitOf(hero)) CarryHealth(*UnitOf(hero), duel);
    if (UnitOf(hero) && UnitOf(enemy)) return BTNodeResult::Failed;
    // The hero wins if its unit is still there. If both are gone in the same frame, that is a
    // loss, and End finds no unit to celebrate.
    duel.isWin = UnitOf(hero);
    End(duel.isWin ? hero : enemy);
    return BTNodeResult::Succeeded;
  }

  static void Begin(OnoComponent& duel) {
    duel.enemyid = CreatEnemy(CurrentWave())->id;
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyEffect_CommonHitEffect_CallUnitEffect, kHeroPlace);
    DuelHero::EnterRing(kHeroPlace);
    ShowCounterHint(duel);
  }

  static Ptr<EcsEntity> CreatEnemy(const HolidayLevelData& wave) {
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyEffect_CommonHitEffect_CallUnitEffect, kEnemyPlace);
    const Ptr<EcsEntity> enemy = GameEnetityFactory::CreatHero({.id = EnemyOf(wave),
                                                                .team = TeamComponent::kEnemy,
                                                                .pos = kEnemyPlace,
                                                                .level = wave.EnemyLevel,
                                                                .addManpowerCom = true});
    UnitComponent& unit = *UnitOf(enemy);
    // The base value is scaled first and then copied, so both agree: a base attack of 50 with a
    // scale of 1.2 gives 60 in each. Health works the same way across three fields.
    unit.atk = unit.baseAtk *= wave.AtkScale;
    unit.hp = unit.maxHp = unit.baseHp *= wave.HpScale;
    // Attack speed and crit start at their base values; the wave does not scale them.
    unit.atkSpeed = unit.baseAtkSpeed;
    unit.crit = unit.baseCrit;
    unit.rotateDir = {0, 0, -1};
    enemy->Get<HudComponent>()->showRare = false;
    enemy->GetOrAdd<EnemyDropComponent>();
    enemy->Get<UnitCtrlComponent>()->deadDestroy = false;
    DuelHero::ShowLevelOnBar(*enemy);
    return enemy;
  }

  /// The hint is about the heroes on the board, so the chosen one gets a gear there.
  static void ShowCounterHint(const OnoComponent& duel) {
    FormationComponent& board = Battle::Board();
    const PiecePtr gear =
        FormatioUtility::CreatFormatioRoleData(board, {.creatID = duel.chooseHeroID, .isForceCoin = true});
    board.roleList.push_back(gear);
    // Links the first cell to the new gear. RuleOnoChooseHero sets the cell back to -1 when the
    // next level opens.
    board.gridList.at(0)->roleDataUuid = gear->uuid;

    InGameRestraintInfoUI& hints = *DuelHud().restraintInfoUI;
    hints.ResetPlay();
    hints.AddRestraintInfoData({EnemyOf(CurrentWave())}, board);
    hints.showTime = kCounterHintSeconds;
  }

  static void CarryHealth(const UnitComponent& hero, OnoComponent& duel) {
    // A hero marked as dying can still have a unit, so its health is stored as 0. The maximum
    // keeps its last living value.
    duel.hp = hero.isWillDead ? 0 : hero.hp;
    if (!hero.isWillDead) duel.maxhp = hero.maxHp;
  }

  /// Nothing that is still flying or ticking may change the outcome.
  static void End(Ptr<EcsEntity> winner) {
    // After a double fall the winner passed in has no unit, so there is nobody to cheer or to free
    // from buffs.
    if (UnitOf(winner)) {
      RuleUtility::Celebrate(*winner);
      BuffUtility::ClearAllBuff(winner);
    }
    for (const Ptr<EcsEntity> bullet : GameCore::World()->GetEntitys<BulletComponent>())
      bullet->Get<BulletComponent>()->onlyHitTargetID = kNoSuchTarget;
  }

  // Cleared in Enter, so each bout brings in its own fighters.
  bool hasBegun = false;
};

}  // namespace

REGISTER_NODE(RuleOnoFight);
