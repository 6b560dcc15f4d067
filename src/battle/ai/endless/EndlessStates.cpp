// How the rounds of an endless run differ from the campaign's, and how the run ends.
#include "battle/ai/endless/InftUtility.h"
#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/rules/RuleGetBuyGear.h"
#include "battle/ai/rules/RuleUtility.h"
#include "battle/ai/rules/WaveStates.h"
#include "battle/board/FormationSystem.h"
#include "battle/board/cells/BoardCells.h"
#include "battle/combat/waves/LevelUtility.h"
#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/FuryComponent.h"
#include "ecs/components/TimeComponent.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/perks/UserSpeedTimeData_Utility.h"
#include "playerdata/save/UserDataHandler.h"
#include "ui/screens/battle/hud/InGameTopUI.h"
#include "views/UI_InGameTopUI.h"
#include "views/UI_SpeedInftUpBtn.h"

namespace {

class RuleBuyGearAndEditor_Inft : public BoardEditing {
 public:
  // The shared editing state saves through these two, so an endless run goes to its own snapshot.
  RuleBuyGearAndEditor_Inft()
      : BoardEditing(InGameEndlessSaveDataUtility::SaveNow, InGameEndlessSaveDataUtility::triggerSave) {}

 private:
  /// The level draws its first wave itself, and a resumed wave stays as it was drawn.
  void PrepareWave() override {
    // RuleInit_Inft raises this flag after resuming a snapshot. Reading it also clears it, so only
    // the first round after a resume skips the draw and later rounds get a wave of their own.
    const bool isResumed = std::exchange(InGameEndlessSaveDataUtility::needLoadLevel, false);
    if (!isResumed && Battle::Level().nowWave != 0) LevelUtility::TriggerWaveEveLevel(&Battle::Level());
    // Tested again each round, since nowWave climbs towards the player's best and the right to the
    // speed-up can end during a run.
    if (!InftUtility::IsAbleInftSpeed()) WithdrawSpeedUp(Battle::Hud());
  }

  /// The player's own speed returns, and the speed button alone sets it again: a fast-forward left on behind the
  /// hidden button would keep a lapsed speed window running.
  static void WithdrawSpeedUp(MainInGameUIComponent& hud) {
    const bool wasOn = std::exchange(hud.isInftSpeed, false);
    if (wasOn) Battle::The<TimeComponent>().speedScale = UserSpeedTimeData_Utility::GetSpeedScale();
    // The speed is already restored here, so that does not depend on the top bar being there.
    if (!hud.topUI || !hud.topUI->view) return;
    hud.topUI->view->m_cInftSpeed->SetIndex(0);
    hud.topUI->view->m_speedInftBtn->m_speedType->SetIndex(0);
    if (wasOn) hud.topUI->RefreshSpeedBtn();
  }
};

class RuleTriggerLevel_Inft : public RuleTriggerLevel {
  void Enter() override {
    RuleTriggerLevel::Enter();
    // The time starts from 0 with the wave; RuleFightOver_Inft puts it back to -1 afterwards and
    // switches the fury off again.
    Battle::Level().nowWaveTime = 0;
    Battle::The<FuryComponent>().furyStart = true;
  }
};

// Adds nothing to the campaign's fight but a name of its own, under which the RuleInft graph asks
// for it.
class RuleFight_Inft : public RuleFight {};

class RuleFightOver_Inft : public RuleFightOver {
  void Settle() override {
    Debuger::Log("--------RuleFightOver_Inft");
    RuleFightOver::Settle();
    LevelComponent& level = Battle::Level();
    level.nowWaveTime = -1;
    level.wayInftDoorEmenys = {0, 0, 0};
    Battle::The<FuryComponent>().furyStart = false;
    if (Battle::Rule().isWin) CollectWaveReward(level);
  }

  static void CollectWaveReward(LevelComponent& level) {
    // With true, a chest drawn raises its pool's counter, so this must run once for a won wave; a
    // second call would draw again at a higher count.
    const ItemList rewards = InftUtility::GetWaveWinReward(level.nowWave, true);
    if (const Ptr<InGameTopUI> topBar = Battle::Hud().topUI) topBar->InftWaveBox_Show(rewards);
    Append(level.waveWinRw, rewards);
    // Equal items are merged and their data joined. The comma must match the one in DrawChest and
    // WithChestsOpened: chests with the keys "a,b" and "c" become one with "a,b,c", which splits
    // into three keys at the end of the run.
    level.waveWinRw = UserItemData_Utility::RemoveRepeat(level.waveWinRw, ",");
    for (const ItemPtr& item : level.waveWinRw)
      Debuger::Log(fmt::format("波数奖励---：{} count:{} data:{}", item->tableID, item->count, item->data));
  }

  std::string_view Conclude() override {
    if (const Ptr<InGameTopUI> topBar = Battle::Hud().topUI) topBar->InftWaveBox_Hide();
    return isGameOver ? Verdict::kRunOver : Verdict::kNextEndlessWave;
  }

  void Exit() override {
    RuleFightOver::Exit();
    // With inftOnTouch a piece may still be in hand when the fight ends; the drag is dropped so
    // that it does not reach into the next state.
    if (GameSettings().inftOnTouch)
      FormationSystem::CancelDrag(GameCore::World()->GetSingleCompoentEntity<FormationUIComponent>());
  }
};

class RuleGetBuyGear_Inft : public RuleGetBuyGear {
  void Enter() override {
    RuleGetBuyGear::Enter();
    Debuger::Log(fmt::format("进入编辑状态{}", FormatioUtility::GetNoInGridRoleUUIDs(Battle::Board()).size()));
  }
};

class RuleGameOver_Inft : public BTActionNode {
  void Enter() override {
    using namespace GameKnowledgeData;
    if (RuleUtility::TakeFastOver()) Battle::Rule().isWin = true;
    isInft = false;
    // These values outlive the run: BringTeamOfTheDay sets them for the day's heroes and gears,
    // and left standing they would reach into the next battle.
    forceHeroLevel = forceHeroRare = forceFunGearLevel = -1;

    InftUtility::DealOverSaveRw();
    UIModule::Instance()->ShowUI("GameInftOverUI");
    InGameTaskStatisUtility::InGameDateToUserData();
    InGameTaskStatisUtility::ClearData();
    Debuger::Log("无尽游戏结束 RuleGameOver_Inft");
    AudioModule::Instance()->StopMusic();
    // Comes last, so that the save takes along the rewards and the task counts written above.
    DataModule::Instance()->GetUser()->CloudSave(false);
  }

  // Never succeeds, so the machine stays in this state, from which the graph draws no line.
  BTNodeResult Visit(float) override { return BTNodeResult::Failed; }
};

}  // namespace

REGISTER_NODE(RuleBuyGearAndEditor_Inft);
REGISTER_NODE(RuleTriggerLevel_Inft);
REGISTER_NODE(RuleFight_Inft);
REGISTER_NODE(RuleFightOver_Inft);
REGISTER_NODE(RuleGetBuyGear_Inft);
REGISTER_NODE(RuleGameOver_Inft);
