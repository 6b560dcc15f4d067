#pragma once

#include "kernel/ui/GameScreen.h"

class UI_StickerOpenUI;

/// A pack being torn open. It has no button, and ends with its animation.
class StickerOpenUI : public GameScreen<UI_StickerOpenUI> {
 public:
  static constexpr std::string_view UIName = "StickerOpenUI";

  /// `finishCallBack` never runs if the screen is hidden before the end.
  void SetShowInfo(int packIndex, Action finishCallBack);

 private:
  void OnAnimFinish(const Action& finishCallBack);
};
