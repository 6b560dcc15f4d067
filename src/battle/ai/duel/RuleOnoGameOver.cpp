// The end of a duel's level: its reward and on to the next level, or the match's result.
#include "battle/ai/duel/DuelState.h"
#include "battle/ai/rules/RuleUtility.h"
#include "kernel/Debuger.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/inventory/RewardKeys.h"
#include "ui/screens/battle/duel/InGameOnoMainUI.h"
#include "ui/screens/battle/hud/WaveRewardBox.h"
#include "views/UI_InGameOnoMainUI.h"

namespace {

// A win runs through kShowingReward and kCountingReward, then either leaves for the next level or
// waits for the result; a loss starts at kAwaitingResult.
class RuleOnoGameOver : public DuelState {
  enum class Step { kShowingReward, kCountingReward, kAwaitingResult, kFinished };

  static constexpr float kRewardSeconds = 1;
  static constexpr float kCountingSeconds = 2;
  static constexpr float kSecondsToResult = 3;

  void Enter() override {
    Debuger::Log("游戏结束");
    // A fast-over can come from any state, and so without passing through RuleOnoFightGameOver,
    // whose Exit clears the ring on the usual way.
    if (RuleUtility::TakeFastOver()) ClearRing();
    // The step is kept between visits to this state, so entering again after the result has been
    // shown starts nothing anew.
    if (step == Step::kFinished) return;
    waitTime = 0;

    OnoComponent& duel = Duel();
    // A won level is the last one when the table has no waves for the next id: at id 4 it is asked
    // for 5.
    duel.isOver = !duel.isWin || DuelHero::Table().GetWaveDatas(duel.nowLevelId + 1).empty();
    step = duel.isWin ? Step::kShowingReward : Step::kAwaitingResult;
    PlaySound(duel.isWin ? SoundAssetsEnum::FightWin : SoundAssetsEnum::Lose);
    if (duel.isWin) ShowReward(*Screen().view, *duel.waves.back());
  }

  BTNodeResult Visit(float delta) override {
    if (step == Step::kShowingReward && HasWaited(kRewardSeconds, delta)) {
      CollectReward();
    } else if (step == Step::kCountingReward && HasWaited(kCountingSeconds, delta)) {
      if (!Duel().isOver) return AdvanceLevel();
      step = Step::kAwaitingResult;  // The counting is part of this wait.
    } else if (step == Step::kAwaitingResult && HasWaited(kSecondsToResult, delta)) {
      // waitTime has run on since CollectReward, so after a win the result comes one second after
      // the two of counting, four seconds after entry; after a loss it comes at three.
      step = Step::kFinished;
      UIModule::Instance()->ShowUI("InGameOnoOverUI");
    }
    // Failed holds the machine here; only AdvanceLevel lets it leave.
    return BTNodeResult::Failed;
  }

  void ShowReward(UI_InGameOnoMainUI& view, const HolidayLevelData& lastWave) {
    const ItemPtr reward = UserItemData_Utility::CreatUserItemListByKey(lastWave.PassReward).at(0);
    addbp = reward->count;
    view.m_ShowWin->Play();
    view.m_State->SetIndex(InGameOnoMainUI::kBanner);
    view.m_InftWaveBox->SetVisible(true);
    FillWaveRewardBox(*view.m_InftWaveBox, {reward});
  }

  void CollectReward() {
    step = Step::kCountingReward;
    waitTime = 0;
    const Ptr<UI_InftWaveBoxCom> box = Screen().view->m_InftWaveBox;
    box->SetVisible(false);
    Screen().ShowAddApAni(box->Position(), addbp);
    Duel().apcount += addbp;
  }

  static BTNodeResult AdvanceLevel() {
    ++Duel().nowLevel;
    ++Duel().nowLevelId;
    // The graph goes on to RuleOnoChooseHero, so the former choice must no longer count as done.
    DuelHud().chooseHeroDone = false;
    return BTNodeResult::Succeeded;
  }

  Step step = Step::kShowingReward;
  int addbp = 0;  ///< The activity points for passing the level.
};

}  // namespace

REGISTER_NODE(RuleOnoGameOver);
