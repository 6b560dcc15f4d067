// The main page's buttons for the first-purchase pack and for the offers that run out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class UI_CoverUI;

class CoverPackButtons {
 public:
  void Attach(Ptr<UI_CoverUI> coverView, Owner owner);
  /// Their count and their times.
  void Refresh();

 private:
  void UpdateLimitedTimeGiftTimeText();
  void refreshPackTime();

  Ref<UI_CoverUI> view;
};
