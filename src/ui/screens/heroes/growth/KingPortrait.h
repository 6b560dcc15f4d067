// A king's large portrait: its video where the settings ask for one and the clip exists, else its picture.
#pragma once

#include <memory>
#include <string_view>

#include "battle/presentation/video/UIVideoManager.h"

class KingPortrait {
 public:
  /// Returns whether a video plays. With `glows`, that of a later form has a glow.
  bool Show(Ptr<ui::Loader> loader, std::string_view kingId, bool glows = true);
  /// Call it before the loader goes.
  void Clear() { videoManager = nullptr; }

 private:
  std::unique_ptr<UIVideoManager> videoManager;
};
