/*
 * Animates the board panel's coin and manpower changes, and slides its widgets between two
 * heights.
 */
#include "battle/presentation/board/FomationInfoUI.h"

#include "battle/presentation/scene/Switches.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

REGISTER_BEHAVIOUR(FomationInfoUI);

namespace {

constexpr float kSlideRate = 10;

// A gain of 5 reads "+5". Zero gets no plus and plays the same clip as a loss.
void ShowChange(LabelView& label, ClipPlayer& player, int change) {
  const bool gained = change >= 1;
  label.SetText((gained ? "+" : "") + ToText(change));
  player.Play(gained ? "ShowAddCoin" : "ShowSubCoin");
}

}  // namespace

void FomationInfoUI::SetManpowerPos(bool isEditorMode) {
  const float goal = editorDisY.at(isEditorMode ? 0 : 1);
  // Covers part of the remaining gap: from 95 towards 7, a 0.02 s frame moves 17.6, to 77.4.
  for (const Ref<Node>& widget : editorObjectList)
    widget->localPosition.y = Lerp(widget->localPosition.y, goal, Time::Delta() * kSlideRate);
}

void FomationInfoUI::ShowCoinChange(int coin) { ShowChange(*addCoinText, *addCoinAnimation, coin); }

void FomationInfoUI::ShowManpowerChange(int manpower) { ShowChange(*addManpowerText, *addManpowerAnimation, manpower); }

void FomationInfoUI::ShowSecondPlate(bool show) { SetAllShown(secondPlate, show); }
