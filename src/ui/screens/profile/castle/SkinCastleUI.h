// The castle's skins: activating them, raising their stars, and wearing one in any wall form.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SkinCastleUI;
class UI_SkinCastleUI_com1;
struct CastleSkinData;

class SkinCastleUI : public GameScreen<UI_SkinCastleUI> {
 public:
  static constexpr std::string_view UIName = "SkinCastleUI";

 private:
  void OnLoad() override;
  void AllOnClick();
  std::string FirstShownSkin() const;
  void Select(std::string_view skinId);
  void RendererFresh();
  void RenderSkinItem(UI_SkinCastleUI_com1& cell, const CastleSkinData& skin);
  void ShowButtons();
  void ShowForm();
  void Improve(bool (*spend)(std::string_view));
  void Use();
  void BrowseForm(int step);

  std::string selectedId;  ///< Kept while the page is hidden.
  int showSkinIndex = 0;
};
