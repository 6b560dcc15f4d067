// What lies under the castle's pages: the wall in its skin, and the stones that the player holds.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_CastleTabBgUI;

class CastleTabBgUI : public GameScreen<UI_CastleTabBgUI> {
 public:
  static constexpr std::string_view UIName = "CastleTabBgUI";

  /// Without a skin, the wall as the player has it.
  void RendererFresh(std::string_view previewSkinID = {}, int previewSkinIndex = 0);

 private:
  void OnLoad() override;
};
