/*
 * Shows how a battle ended and leads on to the lobby, the box screen or a screen of advice.
 * Loading wires the buttons and books the statistics; SetIsWin then supplies the result, and
 * AddDifficultyRewards has to follow it because SetIsWin empties that list. Doubling grants both
 * lists once more and replaces the rewards shown. Every way to the lobby ends in Leave, and
 * LeaveFor first records the screen to open there.
 */
#include "ui/screens/battle/results/GameOverUI.h"

#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "ecs/modes/EcsGameStarter.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/battle/results/CycleTaskPrompt.h"
#include "ui/screens/battle/results/GameOverBoxUI.h"
#include "ui/screens/rewards/RewardList.h"
#include "views/UI_GameOverUI.h"

REGISTER_SCREEN(GameOverUI);

/// A way to grow stronger. One with a feature leads to the lobby; the last one opens over the result.
struct GameOverUI::Advice {
  // These are views of constants, so copying an entry into a click handler is cheap and leaves
  // nothing dangling.
  std::string_view page, feature, text, screen;
};

namespace {

constexpr std::string_view kDoubleVideo = "gameOverDouble";

std::string TitlePicture(std::string_view id) {
  return ResPath::GetText_Icon(Lz().GetText_Image_Icon(GameOverUI::UIName, id));
}

}  // namespace

void GameOverUI::OnLoad() {
  OnClick(view->m_btnRankingList, [] { UIModule::Instance()->ShowUI("RankingListUI"); });
  OnClick(view->m_winOkBtn, [this] { ConfirmWin(); });
  OnClick(view->m_DoubleBtn, [this] { OfferDouble(); });
  OnClick(view->m_FailedOkBtn, [this] { LeaveFor({}); });
  TrackSdkUtility::ad_show(kDoubleVideo);
  LoadLanguage();

  // Books the statistics even if no prompt is due, so it runs for wins and defeats alike.
  const CycleTaskPrompt prompt = CycleTaskPrompt::SettleBattle();
  view->m_c1_HaveCycle->SetIndex(prompt.IsDue());
  prompt.Show(view->m_txt_CycleType, view->m_btn_CycleGo, [this] { Leave(); });
}

void GameOverUI::LoadLanguage() {
  view->m_FailedOkBtn->SetText(Lz().GetText("Common_003"));
  view->m_winOkBtn->SetText(Lz().GetText("Common_003"));
  view->m_btnRankingList->SetText(Lz().GetText("CoverUI_010"));
  view->m_DoubleBtn->SetText(Lz().GetText("GameOverUI_003"));
  view->m_n205->SetText(Lz().GetText("GameOverUI_002"));
  view->m_n210->SetText(Lz().GetText("FailurePromptUI_005"));
  view->m_failedEffect->m_failedTittleLoad->SetUrl(TitlePicture("001"));
  view->m_winEffect->m_winTittleLoad->SetUrl(TitlePicture("002"));
}

// Writes to the view at once, so the screen must be loaded before this is called.
void GameOverUI::SetIsWin(bool isWin, const ItemList& rewards, std::string_view stageId, int difficulty) {
  // The screen keeps its own records, because doubling later replaces and extends this list.
  rewardList = UserItemData_Utility::CopyItemList(rewards);
  difficultyRewards.clear();
  levelId = stageId;
  degree = difficulty;
  won = isWin;
  // Starts each result with the double still on offer.
  doubled = false;

  view->m_isWin->SetIndex(isWin);
  view->m_cDegree->SetIndex(degree);
  view->m_gpChapter->m_cDegree->SetIndex(degree);
  view->m_gpChapter->m_levelInfo->SetText(Lz().GetText("CoverUI_006") +
                                          StageRewardDataHandler::Instance().GetStateLevel(levelId));
  view->m_btnRankingList->SetVisible(UserData_Utility::IsUnUnlock(FunName::Ranked));
  ShowRewards();
  refresStrongerWarListAndClick();

  PlaySound(isWin ? SoundAssetsEnum::Win : SoundAssetsEnum::Failed);
  (isWin ? view->m_winEffect->m_ShowAni : view->m_failedEffect->m_ShowAni)->Play();
  (isWin ? view->m_ShowWinAni : view->m_ShowFailedAni)->Play();
}

// Adds to what is there, so several calls pile up until the next SetIsWin. These rewards stay out
// of the visible list until it is doubled.
void GameOverUI::AddDifficultyRewards(const ItemList& rewards) {
  Append(difficultyRewards, UserItemData_Utility::CopyItemList(rewards));
}

void GameOverUI::SetWave(int nowWave, int maxWave) {
  view->m_WaveState->SetText(fmt::format("{}{}/{}", Lz().GetText("GameOverUI_001"), nowWave, maxWave));
}

// Runs again after doubling. A defeat leaves less height for the rewards, as the advice rows need
// room too.
void GameOverUI::ShowRewards() {
  constexpr float kRoomAfterWin = 400;
  constexpr float kRoomAfterDefeat = 216;
  view->m_isDouble->SetIndex(doubled);
  ShowFlashingRewards(view->m_RewardList, rewardList, /*withNames=*/true);
  FitRewardRows(view->m_RewardList, won ? kRoomAfterWin : kRoomAfterDefeat);
}

// Rebuilds the rows from the pool, leaving out advice whose feature fails the unlock check. The
// tactics entry has no feature, so it is listed in every case.
void GameOverUI::refresStrongerWarListAndClick() {
  static constexpr Advice kAdvice[] = {
      {"TimeLimitBuff", FunName::TimeLimitBuff, "FailurePromptUI_002", "TimeLimitedBuffUI"},
      {"Hero", FunName::Hero, "FailurePromptUI_003", "HeroUI"},
      {"FunGear", FunName::FunGear, "FailurePromptUI_004", "FunGearUI"},
      {"tactics", {}, "FailurePromptUI_006", "InGameGearHelpUI"},
  };
  const Ptr<ui::List> rows = view->m_strongerWarList;
  rows->RemoveChildrenToPool();
  for (const Advice& advice : kAdvice) {
    if (!advice.feature.empty() && !UserData_Utility::IsUnUnlock(advice.feature)) continue;
    ShowAdvice(Cast<UI_BeStrongerBar>(rows->AddItemFromPool()), advice);
  }
  rows->ResizeToFit();
}

void GameOverUI::ShowAdvice(Ptr<UI_BeStrongerBar> row, const Advice& advice) {
  row->m_cType->SetPage(advice.page);
  row->m_info->SetText(Lz().GetText(advice.text));
  row->m_go->SetText(Lz().GetText("FailurePromptUI_Go"));
  // The row comes from a pool and may still carry the handler of an earlier use, which would lead
  // to the wrong screen.
  row->onClick.Clear();
  OnClick(row, [this, advice] {
    // An entry without a feature opens over the result and leaves it in place; the others give up
    // the result for the lobby.
    if (advice.feature.empty()) return UIModule::Instance()->ShowUI(advice.screen);
    LeaveFor(advice.screen);
  });
}

void GameOverUI::OfferDouble() {
  // The grant waits for the video's callback. Once the rewards are doubled, further taps do
  // nothing.
  if (!doubled) UI_Utility::GetRewardBtnFun([this] { GrantDouble(); }, kDoubleVideo, /*needNoAdCoupon=*/1);
}

void GameOverUI::GrantDouble() {
  using namespace UserItemData_Utility;
  // Tests and sets the flag in one step, so a second callback grants nothing.
  if (std::exchange(doubled, true)) return;

  // One more share of everything the win paid. With 100 in rewardList and 20 in difficultyRewards,
  // 120 is granted here.
  ItemList once = rewardList;
  Append(once, difficultyRewards);
  // The grant comes before the view check, so a player who has left still receives it.
  AddUserItemData(CopyItemList(once));
  if (!view) return;  // The player has left during the video.

  // The list now holds the share twice, the part already paid and the part just granted: 240 in
  // the example, before RemoveRepeat.
  rewardList = CopyItemList(once);
  Append(rewardList, CopyItemList(once));
  rewardList = RemoveRepeat(rewardList);
  // Hands the lobby the doubled list, in its own copy, in place of the single one.
  UICommon_Utility::lobbyShowGetItems = CopyItemList(rewardList);
  ShowRewards();
  PlaySound(SoundAssetsEnum::LevelUp);
}

void GameOverUI::ConfirmWin() {
  // Degree 0 has no box to open. Any other degree passes its difficulty rewards to the box screen,
  // whose button then starts the lobby.
  if (degree == 0) return Leave();
  Hide();
  GetUI<GameOverBoxUI>()->ToInit(levelId, difficultyRewards);
}

// The defeat button passes an empty name, which overwrites any screen requested earlier.
void GameOverUI::LeaveFor(std::string_view lobbyScreen) {
  UICommon_Utility::isFailedBackLobbyOpenUI = lobbyScreen;
  Leave();
}

void GameOverUI::Leave() {
  Hide();
  EcsGameStarter::StartLobbyGame();
}
