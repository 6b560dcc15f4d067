// One entry of the monster book, with the rewards for meeting the enemy and for defeating it.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_ArchiveInfoUI;
class UI_ArchiveUI_bar1;
struct HeroData;

class ArchiveInfoUI : public GameScreen<UI_ArchiveInfoUI> {
 public:
  static constexpr std::string_view UIName = "ArchiveInfoUI";

  /// `onRewardChanged` is called after each claim.
  void SetShowInfo(std::string_view monsterBookID, Action onRewardChanged);

 private:
  void OnLoad() override;
  void RefreshInfo();
  void ShowCounters(const HeroData& enemy);
  void RefreshRewardList();
  void RefreshKillBar(UI_ArchiveUI_bar1& bar, int killLevel);
  void Claim(const std::string& taskId, std::string_view rewardType);

  std::string monsterBookID;
  Action onRewardChanged;
};
