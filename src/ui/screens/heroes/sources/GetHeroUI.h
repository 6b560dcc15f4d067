// Tells where more cards of a hero or king can be had, and offers a pack that holds some.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GetHeroUI;

class GetHeroUI : public GameScreen<UI_GetHeroUI> {
 public:
  static constexpr std::string_view UIName = "GetHeroUI";

  /// Shows it for a player who has too few cards, with a toast that says so.
  static void ShowForLackOf(std::string_view heroid);

  void ShowGetHero(std::string_view heroid);

 private:
  void OnLoad() override;
  void ShowUnit(const std::string& heroID);
  /// Returns whether there is a pack to offer.
  bool SetGiftBag(std::string_view heroID);
  void Buy(std::string shopID);
  void FitToSources(int sourceCount);

  /// As the layout has it.
  float fullPanelHeight = 0, fullPanelY = 0;
};
