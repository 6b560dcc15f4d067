/*
 * Animates one step of the chest bar and then lets the player open the box. ToInit stores the
 * level and the contents and shows the screen, and OnLoad works out the starting point. From there
 * the state runs from Filling through Ready and Opening to Open: Update drives the first change, a
 * tap the second, and the end of the opening animation the last. Taps count in Ready alone.
 */
#include "ui/screens/battle/results/GameOverBoxUI.h"

#include "config/tables/stages/StageData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/modes/EcsGameStarter.h"
#include "engine/core/Time.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "views/UI_GameOverBoxUI.h"

REGISTER_SCREEN(GameOverBoxUI);

namespace {

// The bar has three steps, with two point boxes on the way and the chest at the end.
constexpr int kMaxPoint = 3;

struct ChestProgress {
  std::string chestKey;  // Empty if no chest lies ahead.
  int pointsBefore = 0;
};

// Finds the chest the bar leads to and the points held before this win. An unknown level gives no
// chest and 0 points.
ChestProgress GetSpHero(std::string_view levelId) {
  const StageDataHandler& stages = StageDataHandler::Instance();
  const Ptr<const StageData> stage = stages.Get(levelId);
  if (!stage) return {};
  // A stage with its own chest is the last step, so the bar starts at 2 of 3.
  if (!stage->ProgressChest.empty()) return {stage->ProgressChest, kMaxPoint - 1};

  // Scans in table order and accepts a chest only once the current stage has been passed.
  bool reached = false;
  const Ptr<const StageData> next = stages.FirstWhere([&](const StageData& row) {
    reached = reached || row.ID == stage->ID;
    return reached && !row.ProgressChest.empty();
  });
  // Turns the stage's index into its place within a group of three: index 4 gives 6 % 3 = 0, index
  // 5 gives 1 and index 6 gives 2. The lower bound catches the negative remainder of a negative
  // sum.
  return {next ? next->ProgressChest : "", std::max(0, (stage->index + kMaxPoint - 1) % kMaxPoint)};
}

}  // namespace

// The fields are set before Show, because OnLoad reads levelId to find the chest.
void GameOverBoxUI::ToInit(std::string_view levelID, const ItemList& granted) {
  levelId = levelID;
  contents = granted;
  Show();
}

void GameOverBoxUI::OnLoad() {
  const ChestProgress progress = GetSpHero(levelId);
  showBoxRw = Box::Filling;
  arrivePot = progress.pointsBefore;
  t = 0;

  OnClick(view->m_sureBtn, [this] {
    Hide();
    EcsGameStarter::StartLobbyGame();
  });
  OnClick(view->m_openBoxBtn, [this] { ShowRw(); });
  OnClick(view->m_boxBtn, [this] { ShowRw(); });
  view->m_info1->SetText(Lz().GetText("GameOverBoxUI_002"));
  view->m_info2->SetText(Lz().GetText("GameOverBoxUI_001"));
  view->m_openBoxBtn->SetText(Lz().GetText("GameOverBoxUI_001"));
  view->m_sureBtn->SetText(Lz().GetText("Common_003"));

  ShowDifficulty();
  ShowChest(progress.chestKey);
  RefreshRenderer();
  PopIn();
  view->m_tOBtnShow->Play();
}

void GameOverBoxUI::ShowDifficulty() {
  const bool elite = StageDataHandler::Instance().GetLevelDegree(levelId) == Difficulty::kElite;
  view->m_tittle->SetText(Lz().GetText(elite ? "InGameUI_025" : "InGameUI_026"));
  for (const auto& pages : {view->m_cEliteOrNight, view->m_boxBtn->m_cEliteOrNight, view->m_point1->m_cEliteOrNight,
                            view->m_point2->m_cEliteOrNight}) {
    pages->SetIndex(elite ? 0 : 1);
  }
}

// Without a chest the slide is hidden, but Update still runs the fill, since that is what makes
// the box ready.
void GameOverBoxUI::ShowChest(std::string_view chestKey) {
  const ItemPtr chest = chestKey.empty() ? nullptr : UserItemData_Utility::CreatUserItemDataByKey(chestKey);
  view->m_slide->SetVisible(chest != nullptr);
  if (chest) UICommon_Utility::FreshRewardItemAll(view->m_rwItem, chest);
}

void GameOverBoxUI::RefreshRenderer() {
  view->m_cOpen->SetIndex(showBoxRw == Box::Open);
  view->m_boxBtn->m_cOpen->SetIndex(showBoxRw == Box::Open);
  view->m_bar->SetFillAmount(static_cast<float>(arrivePot) / kMaxPoint);
  view->m_point1->m_cOpen->SetIndex(arrivePot >= 1);
  view->m_point2->m_cOpen->SetIndex(arrivePot >= 2);
  // Once the box is open, this ends the effect that ReachNextPoint started.
  view->m_point1->m_t0->Stop();
  view->m_point2->m_t0->Stop();
}

void GameOverBoxUI::Update() {
  constexpr float kFillSeconds = 0.8f;
  if (showBoxRw != Box::Filling) return;
  t += Time::Delta();
  // Adds the part of the step done so far: with 1 point and 0.4 of 0.8 seconds gone, the bar
  // stands at 1.5 / 3, or half.
  view->m_bar->SetFillAmount((arrivePot + Clamp01(t / kFillSeconds)) / kMaxPoint);
  if (t >= kFillSeconds) ReachNextPoint();
}

// Leaving Filling stops Update from counting another step. The widget just reached then becomes
// one more way to open the box.
void GameOverBoxUI::ReachNextPoint() {
  showBoxRw = Box::Ready;
  if (++arrivePot == kMaxPoint) {
    view->m_rwItem->m_ItemBtn->m_ShowFlash->Play();
    return OnClick(view->m_rwItem, [this] { ShowRw(); });
  }
  const Ptr<UI_GBPointBox> point = arrivePot == 1 ? view->m_point1 : view->m_point2;
  // The first point repeats its effect without end, the second plays it once.
  point->m_t0->Play(arrivePot == 1 ? ui::Transition::kForever : 1, 0);
  OnClick(point, [this] { ShowRw(); });
}

void GameOverBoxUI::ShowRw() {
  // Ignores taps while the bar fills, during the opening animation and after the box is open.
  if (showBoxRw != Box::Ready) return;
  showBoxRw = Box::Opening;
  view->m_boxBtn->m_tOpen->Play([this] {
    UICommon_Utility::ShowReward(contents, /*showList=*/true, {}, /*flyBanTouch=*/false, /*showUIAnimation=*/false);
    showBoxRw = Box::Open;
    RefreshRenderer();
  });
}
