/*
 * Runs the lobby's main page: it decides what the main button offers, starts fights, and keeps
 * stages, chests and scenery in line with the saved difficulty. OnLoad attaches the three helpers
 * before it draws; Update then refreshes the timed parts about once a second and the thunder each
 * frame. The member difficulty is the one whose scenery shows and may lag behind the saved one,
 * which is how PlayDifficultySceneAnim finds out that there is a change to play. Fight makes its
 * own checks before it sends the request, and OnStartAnswer stores the answer and starts the game.
 */
#include "ui/screens/lobby/home/CoverUI.h"

#include <utility>

#include "config/tables/stages/StageData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/modes/EcsGameStarter.h"
#include "ecs/progress/GamePlanningData.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Energy.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/stages/StageProgress.h"
#include "services/analytics/BattleEvents.h"
#include "services/requests/GameRequests.h"
#include "ui/screens/lobby/home/BuffHeroButton.h"
#include "views/UI_CoverUI.h"

REGISTER_SCREEN(CoverUI);

namespace {

/// The pages of m_isEndLess: what the main button offers.
enum MainOffer { kFight, kNextDifficulty, kEndless };

// Until IsMainLevelPass() holds, the button fights. After that, elite passed without nightmare
// gives kNextDifficulty, and both passed give kEndless. The values are used as page numbers, so
// their order must match the pages of m_isEndLess.
MainOffer CurrentMainOffer() {
  using UserStageData_Utility::IsMainLevelPass;
  if (!IsMainLevelPass()) return kFight;
  return IsMainLevelPass(Difficulty::kElite) && IsMainLevelPass(Difficulty::kNightmare) ? kEndless : kNextDifficulty;
}

// Stays at nightmare once elite is passed, even if nightmare is passed too; CurrentMainOffer then
// shows the endless page instead.
int NextDifficulty() {
  return UserStageData_Utility::IsMainLevelPass(Difficulty::kElite) ? Difficulty::kNightmare : Difficulty::kElite;
}

void OfferEnergy() { UIModule::Instance()->ShowUI("GetEnergyGoToShopUI"); }

}  // namespace

void CoverUI::OnLoad() {
  difficulty = UserStageData_Utility::GetChooseDegree();
  showTop = isReachPatrol = false;
  time = 0;
  ShowScenery(difficulty, difficulty);

  stages.Attach(view, whileLoaded);
  chests.Attach(view, whileLoaded);
  packButtons.Attach(view, whileLoaded);
  view->m_fightBattle->onClick.Set(whileLoaded, [this] { Fight(); });
  OnClick(view->m_endlessModeBtn1, [this] { SwitchToNextDifficulty(); });
  InitBtnClick();

  LoadLanguage();
  SetDifficulty();
  UpdateBtnRed();
  RefreshEverySecond();
  // The entrance plays on the cell of the chosen stage, which is found while SetDifficulty shows
  // the stages. Called before that, it would have nothing to animate.
  stages.PlayEntrance();
}

void CoverUI::Update() {
  const bool isTop = UIModule::Instance()->GetNowTopUIName() == UIName;
  UpdateEndlessRedDot(isTop);
  // True only in the frame in which the page comes to the top, as exchange returns the former
  // value and stores the new one. OnLoad clears showTop, so the first frame on top counts as well.
  if (!std::exchange(showTop, isTop) && isTop) UpdateBtnRed();

  time += MyTime::deltaTime();
  if (time > 1) {
    time = 0;
    RefreshEverySecond();
  }
  stages.UpdateThunder(/*isAudible=*/isTop);
}

void CoverUI::RefreshEverySecond() {
  EndLessBtn();
  UpdateBtnTime();
  RefreshTimeActivityBtn();
  RefreshBuffBtn();
  RefreshBattleSpeedDis();
  RefreshPatrolBtnTime();
  DailyRefresh();
  packButtons.Refresh();
}

void CoverUI::DailyRefresh() {
  if (view && UserData_Utility::IsUnUnlock(FunName::DailyBuff)) InitDailyBuffHeroBtn(view->m_btn_DailyHero);
}

void CoverUI::InitStage() {
  if (!view) return;
  stages.ShowChosenStage();
  // ShownStage reads the page the list stands on, so it has to follow ShowChosenStage. If the
  // difficulty has no stages, the name and the power keep their former text.
  if (const Ptr<const StageData> stage = stages.ShownStage()) {
    view->m_stageName->SetText(Lz().GetText_Stage_Name(stage->ID));
    view->m_comBatValue->SetText(UserKingData_Utility::CombatValueAcronym(stage->SuggestPower));
  }
  view->m_isEndLess->SetIndex(CurrentMainOffer());
  const char* next = NextDifficulty() == Difficulty::kElite ? "DifficultyUI_002" : "DifficultyUI_003";
  view->m_endlessModeBtn1->SetText(Lz().GetTextByParam("CoverUI_016", {Lz().GetText(next)}));
}

void CoverUI::SetDifficulty() {
  if (!view) return;
  InitStage();
  InitBtnRed();
  chests.FreshCoverBox();
}

void CoverUI::PlayDifficultySceneAnim() {
  // Called again for the same difficulty, this does nothing, so the change and the entrance play
  // once per switch.
  if (!view || difficulty == UserStageData_Utility::GetChooseDegree()) return;
  ShowScenery(difficulty, UserStageData_Utility::GetChooseDegree());
  stages.PlayEntrance();
}

// The former difficulty comes in as a copy, so it survives the overwriting of the member. With
// equal arguments the scenery is set at once, without the transition.
void CoverUI::ShowScenery(int from, int to) {
  difficulty = to;
  view->m_c2->SetIndex(from);
  view->m_c2_Switchover->SetIndex(to);
  if (from != to) view->m_t1->Play();
}

void CoverUI::SwitchToNextDifficulty() {
  // SetDifficulty leaves the member difficulty alone, so PlayDifficultySceneAnim still sees the
  // old scenery and plays the change.
  UserStageData_Utility::SetLevelDegree(NextDifficulty());
  SetDifficulty();
  PlayDifficultySceneAnim();
}

void CoverUI::SwitchBackToNormal() {
  // Saved before the view is checked, so the return to normal holds even if the page is gone by
  // the time the dialog is confirmed.
  UserStageData_Utility::SetLevelDegree(Difficulty::kNormal);
  if (!view) return;
  PlaySound(SoundAssetsEnum::Click);
  SetDifficulty();
  ShowScenery(Difficulty::kNormal, Difficulty::kNormal);
}

void CoverUI::Fight() {
  if (const auto access = UserStageData_Utility::GetDegree(); !access.ok) {
    const std::string number = StageRewardDataHandler::Instance().GetStateLevel(access.stageId);
    return UI_Utility::ShowSureDialog(Lz().GetTextByParam("DifficultyUI_007", {number}),
                                      [this] { SwitchBackToNormal(); });
  }
  // Spares a request that could not succeed. The answer may still report too little energy, and
  // OnStartAnswer then makes the same offer.
  if (UserItemData_Utility::GetItemCount(UserItemType::Energy) < GamePlanningData::StartSweepEnergy) {
    return OfferEnergy();
  }

  PlaySound(SoundAssetsEnum::Click);
  // The stage fought is the one on the page, which the arrows may have moved away from the saved
  // one. The callback keeps its ID, so paging on before the answer arrives does not change which
  // stage starts.
  const std::string stageId = stages.ShownStage()->ID;
  if (!UserStageData_Utility::IsUnlock(stageId)) return UI_Utility::ShowTip(Lz().GetText("Tip_006"));
  Game_StartGame::Call(
      stageId, difficulty, [this, stageId](const StartGame_ResponeData& answer) { OnStartAnswer(stageId, answer); }, {},
      /*showWait=*/true);
}

void CoverUI::OnStartAnswer(const std::string& stageId, const StartGame_ResponeData& answer) {
  if (answer.code == NetCode::Notenough) return OfferEnergy();
  if (answer.code != NetCode::Success) return UI_Utility::ShowTip(Lz().GetText("Tip_016") + ToText(answer.code));

  // StartMainGame is given no stage, so the choice and the energy are stored before it runs. The
  // energy left is taken from the answer, not worked out here.
  UserStageData_Utility::SetChooseStage(stageId);
  if (const ItemPtr energy = UserItemData_Utility::GetItem(UserItemType::Energy)) energy->count = answer.leftEnergy;
  UserItemData_Utility::UpdateEnergyTime(answer.energyTime);
  EcsGameStarter::StartMainGame();
  TrackSdkUtility::battle_start(stageId);
}
