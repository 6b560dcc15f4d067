// The featured packs at the top of the shop, which take turns by themselves or by a swipe.
// The list has two cells, the current pack and the next; after each slide they are refilled and the list jumps back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Object.h"

class UI_SpecialPacksCom;

class ShopBanner {
 public:
  void Attach(Ptr<UI_SpecialPacksCom> page);
  /// Reads anew which packs are featured.
  void RefreshBannerDataSource();
  /// Every frame.
  void UpdateBannerList();
  /// Turns to that pack at once; false if it is not featured.
  bool ShowPack(std::string_view shopID);

 private:
  void SetBannerClick(int index);
  void NextItem();
  void PrevItem();
  void SlideTo(float position, float seconds);
  /// Ends a slide on the page that fills most of the view.
  void Settle();
  void TurnTo(int index);
  void OnTouchBegin(float x);
  void OnTouchEnd(float x);
  int Wrapped(int index) const;
  float PageWidth() const;
  float Position() const;
  /// The page that fills most of the view with the list scrolled to `position`: 0 the first cell, 1 the second.
  int NearestPage(float position) const;

  Ref<UI_SpecialPacksCom> view;
  std::vector<std::string> sortList;
  int currentIndex = 0;  ///< The pack in the first cell.
  Tween slide;
  float bannerTime = 0;  ///< Until the next turn.
  std::optional<float> touchStartX;
};
