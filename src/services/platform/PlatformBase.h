// What the game asks of the platform it runs on. By default nothing happens, and no callback runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

using TextCallback = std::function<void(const std::string&)>;

class PlatformBase : public Object {
 public:
  virtual void Init() {}
  virtual void LoadConfig() {}
  virtual void BannerAdShow() {}
  virtual void BannerAdHide() {}
  virtual void WatchVideo(Action /*success*/, std::string_view /*pos*/, Action /*fail*/) {}
  virtual void Purchase(std::string_view /*productId*/, std::string_view /*name*/, std::string_view /*price*/,
                        Action /*success*/, Action /*fail*/) {}
  virtual void ShareBase(Action /*success*/, Action /*fail*/) {}
  virtual void VibrateShort() {}
  virtual void VibrateLong() {}
  virtual void ShowInterstitialAd() {}
  virtual void CustomFun(std::string_view /*funName*/, std::string_view /*param*/, TextCallback /*success*/,
                         TextCallback /*fail*/) {}
};

struct ShareData {
  std::string title;
  std::string imgUrl;
  std::string shareID;
};
