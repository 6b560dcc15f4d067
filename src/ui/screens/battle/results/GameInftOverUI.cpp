/*
 * Splits the won rewards of an endless run into shut chests and the rest, and shows the chests
 * until the last one is opened. OnLoad clears the endless save, reads the run, lifts the forced
 * settings and then books the statistics. Opening a chest moves its contents to endRwItems, so the
 * final list grows with each one. Both the confirm button and the event prompt go to the lobby.
 */
#include "ui/screens/battle/results/GameInftOverUI.h"

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"
#include "ecs/modes/EcsGameStarter.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/RewardKeys.h"
#include "ui/screens/battle/results/CycleTaskPrompt.h"
#include "ui/screens/rewards/RewardList.h"
#include "views/UI_GameInftOverUI.h"

REGISTER_SCREEN(GameInftOverUI);

namespace {

// Works on a copy, so that RemoveRepeat does not touch the records the screen still holds.
ItemList MergedCopy(const ItemList& items) {
  return UserItemData_Utility::RemoveRepeat(UserItemData_Utility::CopyItemList(items));
}

// Resets the settings that live in GameKnowledgeData beyond this run; -1 takes the place of each
// forced level and rarity.
void LiftEndlessSettings() {
  GameKnowledgeData::isInft = false;
  GameKnowledgeData::forceHeroLevel = -1;
  GameKnowledgeData::forceHeroRare = -1;
  GameKnowledgeData::forceFunGearLevel = -1;
}

}  // namespace

void GameInftOverUI::OnLoad() {
  InGameEndlessSaveDataUtility::Clear();
  ReadRun();
  LiftEndlessSettings();

  OnClick(view->m_GetRw, [this] { OpenChest(); });
  OnClick(view->m_YesBtn, [this] { Leave(); });
  LoadLanguage();
  RefreshRenderer();
  PlaySound(SoundAssetsEnum::Win);
  PopIn();

  // This books the battle as well as building the prompt, so it is needed even when no prompt is
  // due.
  const CycleTaskPrompt prompt = CycleTaskPrompt::SettleBattle();
  view->m_c1_HavaCycle->SetIndex(prompt.IsDue());
  prompt.Show(view->m_txt_CycleType, view->m_btn_CycleGo, [this] { Leave(); });
}

// Without a world or level the wave stays 0 and both lists stay empty, which the screen can still
// show.
void GameInftOverUI::ReadRun() {
  boxRwItems.clear();
  endRwItems.clear();
  const auto world = GameCore::World();
  const Ptr<LevelComponent> level = world ? world->GetSingleCompoent<LevelComponent>() : nullptr;
  nowWave = level ? level->nowWave : 0;
  if (!level) return;

  // Items whose table ID contains ChallengeChest wait in boxRwItems; the others go straight to the
  // final list.
  for (const ItemPtr& item : UserItemData_Utility::CopyItemList(level->waveWinRw)) {
    (Contains(item->tableID, "ChallengeChest") ? boxRwItems : endRwItems).push_back(item);
  }
}

void GameInftOverUI::LoadLanguage() {
  // A run that ended at wave 0 is shown as wave 1.
  view->m_WaveText->SetText(Lz().GetTextByParam("GameInftOverUI_002", {ToText(std::max(nowWave, 1))}));
  view->m_info1->SetText(Lz().GetText("GameInftOverUI_001"));
  view->m_info2->SetText(Lz().GetText("GameOverUI_002"));
  view->m_GetRw->SetText(Lz().GetText("GameInftOverUI_003"));
  view->m_YesBtn->SetText(Lz().GetText("Common_003"));
}

// While chests remain, only they are listed. Once boxRwItems is empty, the same list shows
// endRwItems.
void GameInftOverUI::RefreshRenderer() {
  constexpr float kListRoom = 420;
  const bool chestsLeft = !boxRwItems.empty();
  view->m_cBoxMove->SetIndex(chestsLeft);
  ShowFlashingRewards(view->m_RewardList, MergedCopy(chestsLeft ? boxRwItems : endRwItems), /*withNames=*/false);
  FitRewardRows(view->m_RewardList, kListRoom);
  // A run that won no wave has nothing to show under the heading, so both give way.
  const bool anyReward = view->m_RewardList->ItemCount() > 0;
  view->m_n242->SetVisible(anyReward);
  view->m_RewardList->SetVisible(anyReward);
}

// Takes the front chest out before anything is granted, so each tap uses up one chest. A tap with
// none left does nothing.
void GameInftOverUI::OpenChest() {
  if (boxRwItems.empty()) return;
  const ItemPtr chest = boxRwItems.front();
  boxRwItems.erase(boxRwItems.begin());

  // The chest's count sets the number of pass points, with at least one: a count of 3 ends the key
  // in _3, a count of 0 in _1.
  const std::string passPoints = fmt::format("{}_{}", UserItemType::EndlessPassAp, std::max(chest->count, 1));
  UserItemData_Utility::GrantRewardKeys({passPoints});

  std::vector<std::string> keys = SplitNonEmpty(chest->data, ',');
  // The points were granted above; the key is added here so that they also appear among the
  // contents.
  keys.push_back(passPoints);
  const ItemList inside = UserItemData_Utility::GetItemsByKeyList(keys, /*getFnialReward=*/false);
  Append(endRwItems, inside);
  UICommon_Utility::ShowReward(MergedCopy(inside));
  RefreshRenderer();
}

void GameInftOverUI::Leave() {
  Hide();
  EcsGameStarter::StartLobbyGame();
}
