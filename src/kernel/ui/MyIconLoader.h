// The game's loader: it fetches icons through the resource module. One that cannot be loaded leaves it empty.
#pragma once

#include "toolkit/Loader.h"

class MyIconLoader : public ui::Loader {
 public:
  /// Null if there is no such icon.
  static SpriteHandle LoadIcon(std::string_view url);

 protected:
  void LoadExternal() override { OnExternalLoaded(Url(), LoadIcon(Url())); }
};
