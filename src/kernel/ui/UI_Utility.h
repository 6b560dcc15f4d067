// The shortcuts that nearly every screen uses: toast, clicks, overlays, dialogs, positions and text fitting.
// More of this namespace is in kernel/ui/common: RewardedVideo.h, UpgradeTexts.h, ChestSparkle.h and RewardCells.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ui {
class TextField;
class Widget;
}  // namespace ui

namespace UI_Utility {

/// A toast.
void ShowTip(std::string_view info, bool isPlayErrSound = true);
/// Adds a click listener that plays the click sound first. It ends with `target`.
void OnClick(Ptr<ui::Widget> btn, Owner target, Action func);

/// Blocks touches until it is hidden or `autoCloseTime` is over; only then does `closeCallBack` run.
/// It stays invisible for the first `startHideTime` seconds.
void ShowShortWait(std::string_view showInfo, float autoCloseTime, float startHideTime = 0, Action closeCallBack = {});
void HideShortWait();
/// The overlay that holds a battle still while a video plays.
void ShowShortPauseWait(float startHideTime, Action closeCallBack = {});
void HideShortPauseWait();
bool IsWatchVideoNeedShowPauseTime();
/// An invisible button over everything, which takes a tap only after the delay.
void ShowKeepUIforOverall(Action closeFun, float delayClickTime);

/// `progress` is in percent.
void ShowLoading(int progress);
void HideLoading();

// A new request replaces a dialog that is still open, whose callbacks then never run.
void ShowOneInfoDialog(std::string_view info);
void ShowCheckDialog(std::string_view info, Action onOK = {});
void ShowSureDialog(std::string_view info, Action onSure, Action onNo = {});
/// An empty button text keeps the usual one.
void ShowSureDemDialog(std::string_view info, Action onSure, Action onNo, std::string_view okText,
                       std::string_view noText);

/// Where a point of the battle's world lies on the UI root, and back.
Vec2 GetWorldPosToUIPos(Vec3 pos);
Vec3 GetUIPosToWorldPos(Vec2 uipos);

/// Squeezes a translated text to a share of its width; Chinese always fits.
void TextAdaptationByText(Ptr<ui::TextField> text, float scale);
/// The same, by as much as brings `gText` down to the width `size`.
void TextAdaptationByText2(Ptr<ui::TextField> text, float size, Ptr<ui::TextField> gText);
/// Sets the font size for English only.
void TextAdaptationScaleByText(Ptr<ui::TextField> text, int fontSize);
/// Colours the numbers in a text, with their signs and percent marks.
std::string TextColorByString(std::string_view str, std::string_view color);

}  // namespace UI_Utility
