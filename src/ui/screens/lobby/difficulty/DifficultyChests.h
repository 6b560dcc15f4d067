// The difficulty screen's points, and the track of chests that they open.
#pragma once

#include <optional>
#include <set>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UI_DailyLevel;
class UI_OptForDifficultyUI;

bool IsDifficultyUnlocked(int difficulty);

class DifficultyChests {
 public:
  /// Draws the track, and opens the padlocks of difficulties that were unlocked since the last visit.
  void Attach(Ptr<UI_OptForDifficultyUI> screenView, Owner viewOwner);
  /// Counts up to the points held, once nothing covers the screen any more.
  void CountUp();
  /// Nothing is to be claimed meanwhile.
  bool IsCounting() const { return counting.IsRunning(); }

 private:
  void FreshChest();
  void ShowPoints(int points);
  void ClickChest(int index);
  Ptr<UI_DailyLevel> Chest(int index) const;
  Routine OpenPadlock(int difficulty);
  Routine RunCount();

  Ref<UI_OptForDifficultyUI> view;
  std::optional<Owner> owner;
  std::set<int> stillPadlocked;
  RoutineHandle counting;
  int nowAp = 0;
};
