/*
 * Shows the stages of the chosen difficulty as a paged list and plays the entrance and the thunder
 * on the chosen one. ShowChosenStage sets the starting page and makes the list render;
 * RenderListItem fills the cells and remembers the chosen stage's cell, which the animations use.
 * The order is Attach, ShowChosenStage, PlayEntrance and then UpdateThunder each frame, which
 * waits until the entrance is over.
 */
#include "ui/screens/lobby/home/StageCarousel.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/stages/StageProgress.h"
#include "toolkit/ScrollPane.h"
#include "views/UI_CoverUI.h"
#include "views/UI_StageItem.h"

namespace {

StageDataHandler::Rows StagesOfChosenDifficulty() {
  return StageDataHandler::Instance().GetDatasByDegree(UserStageData_Utility::GetChooseDegree());
}

}  // namespace

StagePictures GetStagePictures(const StageData& stage) {
  // The first group of the stage's first level row names the enemy by the part before its
  // underscore: "12_3" gives hero "12". The stage needs at least one row with one group.
  const std::string firstGroup = LevelEvoDataHandler::Instance().GetLevelList(stage.ID).at(0)->Group.at(0);
  const Ptr<const HeroData> enemy = HeroDataHandler::Instance().Get(BeforeFirst(firstGroup, '_'));
  return {ResPath::GetItem_Stage(stage.SceneRes), ResPath::GetItem_Enemy(enemy->IconRes)};
}

void StageCarousel::Attach(Ptr<UI_CoverUI> view, Owner owner) {
  animStartOver = false;
  list = view->m_list;
  list->SetVirtual();
  list->SetRenderer<UI_StageItem>([this](int index, Ptr<UI_StageItem> item) { RenderListItem(index, item); });
  // Neither touch nor wheel moves the list, which leaves the two arrows and ShowChosenStage to
  // change the page.
  list->Scroll()->touchEnabled = list->Scroll()->wheelEnabled = false;
  UI_Utility::OnClick(view->m_leftBtn, owner, [this] { TurnPage(-1); });
  UI_Utility::OnClick(view->m_rightBtn, owner, [this] { TurnPage(1); });
}

void StageCarousel::TurnPage(int by) { list->Scroll()->SetPage(list->Scroll()->Page() + by, /*animated=*/true); }

void StageCarousel::ShowChosenStage() {
  const auto stages = StagesOfChosenDifficulty();
  // A shown stage that is not in this difficulty gives a negative index, which becomes 0, the
  // first stage.
  chosenIndex = std::max(IndexOf(stages, UserStageData_Utility::GetShownStage()), 0);
  // The old cell is dropped and firstLoad set before the list changes, because RenderListItem
  // relies on both while the cells are drawn.
  stageItem = nullptr;
  firstLoad = true;
  list->SetItemCount(Count(stages));
  list->Scroll()->SetPage(chosenIndex);
  // The layout is forced now, since the caller may go straight on to PlayEntrance, which needs the
  // chosen stage's cell.
  list->EnsureLayout();
}

Ptr<const StageData> StageCarousel::ShownStage() const {
  const auto stages = StagesOfChosenDifficulty();
  return stages.empty() ? nullptr : stages.at(list->Scroll()->Page());
}

void StageCarousel::RenderListItem(int index, Ptr<UI_StageItem> item) {
  if (index == chosenIndex) {
    stageItem = item;
    firstLoad = false;
  }
  const Ptr<const StageData> stage = StagesOfChosenDifficulty().at(index);
  item->m_stageName2->SetText(Lz().GetText("CoverUI_006") +
                              StageRewardDataHandler::Instance().GetStateLevel(stage->ID));
  item->m_isLock->SetIndex(!UserStageData_Utility::IsUnlock(stage->ID));
  item->m_c1_Difficulty->SetIndex(UserStageData_Utility::GetChooseDegree());
  // With chosenIndex 5, cells drawn before cell 5 get their texts and lock but no pictures. Cell 5
  // clears the flag above, so it and those after it get both.
  if (firstLoad) return;

  const StagePictures pictures = GetStagePictures(*stage);
  item->m_icon->SetUrl(pictures.scene);
  item->m_EnemyIcon->SetUrl(pictures.enemy);
}

void StageCarousel::PlayEntrance() {
  if (!stageItem) return;
  stageItem->m_sceneAnimStart->Stop();
  stageItem->m_sceneAnim1->Stop();
  stageItem->m_sceneAnim2->Stop();
  // Keeps UpdateThunder quiet until the entrance has ended. The callback then sets the waiting
  // time to 0, so the first thunder comes with the next update.
  animStartOver = false;
  stageItem->m_sceneAnimStart->Play([this, item = stageItem] {
    animStartOver = true;
    sceneAnimTime = 0;
    item->m_cloudAnim->Play();
  });
}

void StageCarousel::UpdateThunder(bool isAudible) {
  const int difficulty = UserStageData_Utility::GetChooseDegree();
  if (!animStartOver || !stageItem || difficulty == Difficulty::kNormal) return;
  const bool isElite = difficulty == Difficulty::kElite;
  const Ptr<ui::Transition> thunder = isElite ? stageItem->m_sceneAnim1 : stageItem->m_sceneAnim2;
  sceneAnimTime -= MyTime::deltaTime();
  // The time runs on below 0 while the thunder plays, so the second test is what stops it from
  // being started again.
  if (sceneAnimTime > 0 || thunder->IsPlaying()) return;

  if (isAudible) PlaySound(isElite ? SoundAssetsEnum::Thunder1 : SoundAssetsEnum::Thunder2);
  thunder->Play([this, isElite] {
    // The pause is drawn when the thunder ends, so it is the gap between two of them and not the
    // time from start to start. Elite takes its bounds from F1 and F2, the other difficulty from
    // F3 and F4.
    const GameRuleData& pause = GameRule("DifficultyEffect");
    sceneAnimTime = isElite ? Random::Range(pause.F1, pause.F2 + 1) : Random::Range(pause.F3, pause.F4 + 1);
  });
}
