#pragma once

#include "kernel/ui/GameScreen.h"

class UI_StickerInfoUI_Btn_1;
class UI_StickerBuyInfoUI;

/// The odds of each kind of pack, by theme and sticker.
class StickerBuyInfoUI : public GameScreen<UI_StickerBuyInfoUI> {
 public:
  static constexpr std::string_view UIName = "StickerBuyInfoUI";

  void SetShowInfo(int packIndex);
  /// Works the odds out anew, if the screen is shown.
  void RefreshShowInfo();
  static std::string FormatProbability(float probability);

 private:
  void OnLoad() override;
  Ptr<UI_StickerInfoUI_Btn_1> Tab(int kind) const;

  int nowPackIndex = 1;
};
