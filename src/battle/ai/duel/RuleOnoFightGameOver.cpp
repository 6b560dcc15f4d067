// After a bout: pays a win, and decides between the next enemy and the level's end.
#include "battle/ai/duel/DuelState.h"
#include "battle/ai/machine/Choices.h"
#include "battle/board/cells/BoardGeometry.h"
#include "battle/combat/BuffKit.h"
#include "engine/core/List.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "ui/screens/battle/duel/InGameOnoMainUI.h"

namespace {

class RuleOnoFightGameOver : public DuelState {
  static constexpr float kSecondsAfterWin = 3;
  static constexpr float kSecondsAfterLoss = 2;
  static constexpr Vec3 kAboveFallenEnemy{0, 0, 2};

  void Enter() override {
    waitTime = 0;
    // A won bout is paid for once, on entry, while nowEnemyIndex still stands at the beaten enemy;
    // Visit moves it on only after the wait.
    if (Duel().isWin) Pay(Duel(), CurrentWave());
  }

  BTNodeResult Visit(float delta) override {
    OnoComponent& duel = Duel();
    if (!HasWaited(duel.isWin ? kSecondsAfterWin : kSecondsAfterLoss, delta)) return BTNodeResult::Failed;
    // With three waves, a win at index 1 moves on to 2 and chooses kNextBout; a win at index 2
    // finds no index 3 and chooses kBoutsOver, as a loss does at any index.
    const bool goesOn = duel.isWin && HasIndex(duel.waves, duel.nowEnemyIndex + 1);
    if (goesOn) ++duel.nowEnemyIndex;
    Battle::Rule().choose = goesOn ? Verdict::kNextBout : Verdict::kBoutsOver;
    return BTNodeResult::Succeeded;
  }

  void Exit() override { ClearRing(); }

  static void Pay(OnoComponent& duel, const HolidayLevelData& wave) {
    // The amount is the second piece of the first award, so "x_5" gives 5.
    const int points = ParseInt(Split(wave.WaveAward.at(0), '_').at(1));
    const Ptr<EcsEntity> fallen = GameCore::World()->GetEntityByID(duel.enemyid);
    // If the enemy's entity is already gone, the rewards fly from the default position plus the
    // offset.
    const Vec2 from = FormatioUtility::WorldToUiScreenPosition((fallen ? PosOf(fallen) : Vec3()) + kAboveFallenEnemy);
    Screen().ShowAddExpAni(from, wave.Exp);
    Screen().ShowAddApAni(from, points);
    Screen().ShowAddEneygyAni(from, wave.Energy);

    duel.apcount += points;
    duel.exp += wave.Exp;
    duel.nowEnergy += wave.Energy;
    // The level is looked up from the total, so exp must have grown first.
    duel.herolevel = DuelHero::Table().ExpToLv(duel.exp);
    UserOnoData_Utility::SaveOnoExp(duel.exp);
  }
};

}  // namespace

REGISTER_NODE(RuleOnoFightGameOver);
