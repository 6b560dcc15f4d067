// The cards and small effects that the sticker screens share.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/animation/Tween.h"

struct StickerData;
class UI_Sticker_com1;
class UI_Sticker_com_reward;
class UI_StickerUI_Btn_hero1;
namespace ui {
class ProgressBar;
class Widget;
}  // namespace ui

namespace StickerCards {

/// Without `showNew` the inventory's mark decides. With `showConvert` the card shows what a spare copy turns into.
void RefreshUI_Sticker_com(UI_Sticker_com1& com, const std::string& stickerId, std::optional<bool> showNew = {},
                           bool showConvert = false);
/// A card that opens the sticker's bubble when tapped.
void ShowTappable(Ptr<UI_Sticker_com_reward> cell, const std::string& stickerId, std::optional<bool> showNew = {});
void ShowSeries(UI_StickerUI_Btn_hero1& card, const StickerData& series);
void ShowProgress(ui::ProgressBar& bar, ui::Widget& label, int done, int all);
std::string NewLabel();

struct ScaleStep {
  Vec2 scale;
  float seconds;
  Ease ease;
};
/// Tweens through the steps, which must outlive the play, in place of whatever the widget was tweening.
void PlayScaleSteps(Ptr<ui::Widget> widget, std::span<const ScaleStep> steps, Action onEnd = {});

}  // namespace StickerCards
