// The pick of one upgrade in three. It only shows the offers and records the answer, which the fight's rule polls.
#pragma once

#include "battle/board/offers/RogueChooseUtility.h"
#include "kernel/ui/GameScreen.h"

class UI_ChooseRuneUI;

class ChooseRuneUI : public GameScreen<UI_ChooseRuneUI> {
 public:
  static constexpr std::string_view UIName = "ChooseRuneUI";

  void AddChoose(const FormationComponent& formation, const RogueChooseList& list, int leftRollTime);

  int nowChooseIndex = -1;  ///< The chosen card, once its animation is over.
  bool flash = false;       ///< A re-roll is wanted. Whoever serves it clears this.

 private:
  void OnLoad() override;
  void OnItemClick(Ptr<ui::Widget> tapped);
  void ReRoll();

  int chooseIndex = -1;
  int leftTime = 0;
};
