// The lobby's draw tab: a page each for kings, heroes and gears, and the presentation that they share.
#pragma once

#include <optional>

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserData.h"
#include "ui/screens/heroes/draws/DivinationPages.h"

class UI_DivinationUI;
namespace ui {
class Graph;
}

class DivinationUI : public GameScreen<UI_DivinationUI> {
 public:
  static constexpr std::string_view UIName = "DivinationUI";
  enum DrawPage { kKingDraw, kHeroDraw, kGearDraw };

  void JumpTypeUI(int type);
  void RefreshRenderer();
  /// Grants what was drawn, and presents it if the screen is still shown.
  void StartDraw(const ItemList& rewardList);

  /// For the pages, whose listeners end with the view.
  using UILogicBase::OnClick;

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;
  void UpdateHidden() override;
  void AllClick();
  void ShowPageMarkers();
  void FlipPreviewCard();
  void Present(const ItemList& rewardList, const ItemList& newList);
  void RevealCards(const ItemList& rewardList);
  void SetPresenting(bool isOn);
  Ptr<ui::Graph> AltarPlace(DrawPage page) const;
  /// Plays a clip of the page's altar: once when it has a length (none at all skips to its end), else for ever.
  void PlayAltar(std::string_view clip, std::optional<float> length = {});

  DivinationSonKing KingCs{*this};
  DivinationSonHero HeroCs{*this};
  DivinationSonFunGear FunGearCs{*this};
  DrawPage pageMode = kHeroDraw;
  float refreshTime = 0;
  float cardAnimTime = 0;
  bool areAltarsBuilt = false;
};
