// Where the player stands among the rivals, in the chosen difficulty.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/lobby/ranking/RankingListData.h"

class UI_RankingListitem;
class UI_RankingListUI;

class RankingListUI : public GameScreen<UI_RankingListUI> {
 public:
  static constexpr std::string_view UIName = "RankingListUI";

 private:
  void OnLoad() override;
  void SetShow(int difficulty);
  void ShowRow(UI_RankingListitem& row, const FakeData& record, int place) const;
  /// What a place on the podium and a row have in common.
  void SetInfo(auto& item, const FakeData& record) const;
  bool IsPlayerRankEntry(const FakeData& record) const { return record.name == player.name; }

  int type = 0;  ///< The difficulty.
  FakeData player;
  RankingListData::Ranking ranking;
};
