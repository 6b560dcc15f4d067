// Shows how merging turns a hero's normal form into its ultimate one.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_HeroDegreeUI;

class HeroDegreeUI : public GameScreen<UI_HeroDegreeUI> {
 public:
  static constexpr std::string_view UIName = "HeroDegreeUI";

  void ShowHeroDegreeInfo(std::string_view heroID);

 private:
  void OnLoad() override;
};
