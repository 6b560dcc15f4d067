// Announces a new chapter.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_UnlockNewMapUI;

class UnlockNewMapUI : public GameScreen<UI_UnlockNewMapUI> {
 public:
  static constexpr std::string_view UIName = "UnlockNewMapUI";

  void ToInit(std::string_view stageId) { chapterID = stageId; }

  /// The stage to show. Set it first.
  std::string chapterID;

 private:
  void OnLoad() override;
};
