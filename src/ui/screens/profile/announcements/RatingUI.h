// Asks for one to five stars. Five lead to the store's rating, fewer to the community page.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_RatingUI;

class RatingUI : public GameScreen<UI_RatingUI> {
 public:
  static constexpr std::string_view UIName = "RatingUI";

 private:
  void OnLoad() override;
  void ChooseStars(int stars);
  void Submit();

  bool is5Star = false;
};
