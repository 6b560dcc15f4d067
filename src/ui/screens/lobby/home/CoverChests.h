// The stage chests of the main page: the next one stands on the page, and a tap on it lists the next three.
#pragma once

#include <vector>

#include "engine/core/Object.h"

class UI_CoverRewardBox;
class UI_CoverUI;
struct StageRewardData;

class CoverChests {
 public:
  void Attach(Ptr<UI_CoverUI> coverView, Owner owner);
  void FreshCoverBox();

 private:
  /// `overBtn` is set for the chest on the page.
  void ClickBox(int index, bool overBtn);
  void Claim(const StageRewardData& chest);

  Ref<UI_CoverUI> view;
  std::vector<Ref<UI_CoverRewardBox>> boxlist;
};
