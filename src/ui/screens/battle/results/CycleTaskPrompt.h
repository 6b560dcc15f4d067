// Books a battle into the tasks, and points the player to the rotating event that it moved forward.
#pragma once

#include "engine/core/Object.h"

class UI_BeStrongerBar;

namespace ui {
class Widget;
}

class CycleTaskPrompt {
 public:
  /// In rising order of importance.
  enum class Type { None, ChallengerProgress, SprintProgress, ChallengerCompletable, SprintCompletable };

  /// Writes the battle's statistics into the save and clears them.
  static CycleTaskPrompt SettleBattle();

  bool IsDue() const { return type != Type::None; }
  /// Fills the prompt. A tap on its row makes the event the lobby's first screen, then runs `leave`.
  void Show(Ptr<ui::Widget> heading, Ptr<UI_BeStrongerBar> row, Action leave) const;

  Type type = Type::None;
};
