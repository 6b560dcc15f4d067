#pragma once

#include "kernel/ui/GameScreen.h"

struct StickerData;
class UI_Sticker_com_hero;
class UI_StickerUI;

/// The album: themes of series of stickers, on a hero and a king tab.
class StickerUI : public GameScreen<UI_StickerUI> {
 public:
  static constexpr std::string_view UIName = "StickerUI";

  /// Draws the open tab anew, if the album is shown.
  void RefreshShowInfo();
  void setType(std::string type);

 private:
  void OnLoad() override;
  void RefreshTabs();
  void ShowTheme(UI_Sticker_com_hero& block, const StickerData& theme);
  void PlayBuyJump();
  void StartSparkleLoop();

  std::string nowType;
};
