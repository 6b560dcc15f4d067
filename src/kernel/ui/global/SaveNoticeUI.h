// Tells the player when the save is in trouble: a line over every screen while commits fail, a question before the
// window closes on progress that is not on the disk, what was kept of a damaged store or how old the copy is that it
// went back to (at every start until the player has answered it), and what a save that no longer read has cost.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SaveNoticeUI;

class SaveNoticeUI : public GameScreen<UI_SaveNoticeUI> {
 public:
  static constexpr std::string_view UIName = "SaveNoticeUI";

  /// For Application::SetCloseQuestion: asks before quitting while the latest progress is not saved.
  static bool AskBeforeClosing();

 private:
  void Update() override;
  void UpdateHidden() override;
  void TellWhatWasKept();
  void TellWhatTheLoadLost();

  bool toldWhatWasKept = false;
};
