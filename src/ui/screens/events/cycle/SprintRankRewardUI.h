// Lists what the first three of a sprint win.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SprintRankRewardUI;

class SprintRankRewardUI : public GameScreen<UI_SprintRankRewardUI> {
 public:
  static constexpr std::string_view UIName = "SprintRankRewardUI";

 private:
  void OnLoad() override;
};
