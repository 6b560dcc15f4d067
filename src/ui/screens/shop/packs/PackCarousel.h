// The row of running offers under the pack pop-up. The card that comes to rest in the middle is the one chosen.
// The list's margins let the first and the last card get there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class UI_GiftBagListPanel;

class PackCarousel {
 public:
  void Attach(Ptr<UI_GiftBagListPanel> panel);
  /// Lists the running offers, with that one in the middle, or else the first.
  void ShowTimeGiftBagUI(std::string_view preferredID);
  /// Once a second: counts down, and lists the offers anew if they have changed. False when none is left.
  bool Refresh(std::string_view shownID);
  /// Every frame. Returns the offer in the middle, or nothing while the cards move.
  std::string Update();

 private:
  void ScrollTo(int index, bool animated);
  void highlightCenter();
  void ShowCountdowns();
  int NearestIndex() const;
  float CardPitch() const;

  Ref<UI_GiftBagListPanel> view;
  std::vector<std::string> showGiftBag;
};
