// The exploration's board. A find is granted by the dig; picking it up here only shows it.
#pragma once

#include <map>
#include <set>

#include "engine/core/Routine.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/events/exploration/ExplorationScreen.h"

class UI_CycleActivityExplorationUI;
class UI_ExplorationBoxItem;

class CycleActivityExplorationUI : public ExplorationScreen<UI_CycleActivityExplorationUI> {
 public:
  static constexpr std::string_view UIName = "CycleActivityExplorationUI";

  void RefreshView();

 private:
  void SetUp() override;
  void EverySecond() override;
  void ReportShown() override;

  bool IsOpened(int cell) const;
  bool IsCleared(int cell) const;
  bool IsBigPrizeCleared() const;
  void RefreshBigPrize();
  void FillCell(UI_ExplorationBoxItem& item, int cell);

  void ClickBigPrize();
  void ClickCell(UI_ExplorationBoxItem& item, int cell);
  void Dig(UI_ExplorationBoxItem& item, int cell);
  void ClaimAllExplorationPendingRewards();
  void PlayNextFloorTransitionAnim(const UI_ExplorationBoxItem& item);

  /// What the digs of this opening granted, by cell.
  std::map<int, ItemList> pendingCellRewardMap;
  std::set<int> cellsBeingDug;
  bool hasAutoShowLastDayHint = false;
  RoutineHandle hintHiding;
};
