// The tab bar under the castle's three pages, of which exactly one is shown.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_CastleTabUI;

class CastleTabUI : public GameScreen<UI_CastleTabUI> {
 public:
  static constexpr std::string_view UIName = "CastleTabUI";
  enum Page { kUpgradePage, kSkinPage, kSkillPage, kPageCount };

  void ShowPage(Page page);
  /// After a page has changed the castle: the red dots, and what the hero tab shows of it.
  static void RefreshAround();

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void RendererFresh();
  void Close();
};
