#pragma once

#include "kernel/ui/GameScreen.h"

class UI_StickerInfoUI;

/// One series: its stickers, and the reward for completing it.
class StickerInfoUI : public GameScreen<UI_StickerInfoUI> {
 public:
  static constexpr std::string_view UIName = "StickerInfoUI";

  void SetShowInfo(std::string seriesId);
  /// Draws the series anew, if the screen is shown. Its stickers then count as seen.
  void RefreshShowInfo();

 private:
  void OnLoad() override;
  void RefreshReward();
  void ClearSeriesNewState() const;
  void OnClickReward();

  std::string nowSeriesId;
};
