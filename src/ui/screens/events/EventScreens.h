// What the event screens have in common, so that others can open them by name. A screen derives from one of these
// beside its GameScreen.
#pragma once

#include <string_view>

#include "kernel/ui/UILogicBase.h"
#include "kernel/ui/UIModule.h"

/// A holiday screen, of either generation.
class TimeActivityScreen {
 public:
  virtual ~TimeActivityScreen() = default;
  /// Fills the shown screen with that event.
  virtual void Init(std::string_view activityType) = 0;
};

/// A holiday's gift packs, which open at one of them.
class TimeActivityGiftBagScreen {
 public:
  virtual ~TimeActivityGiftBagScreen() = default;
  virtual void Init(std::string_view activityType, std::string_view giftBagID) = 0;
};

/// The screen of a cycle event.
class CycleActivityScreen {
 public:
  enum OpenType { kPushed, kFromLobbyButton };

  virtual ~CycleActivityScreen() = default;
  virtual void InitSetOpenType(int type) { openType = type; }

  /// For analytics.
  int openType = kPushed;
};

/// Shows the screen, and returns it if it is of that kind.
template <class Kind>
Kind* ShowEventScreen(std::string_view uiName) {
  UIModule::Instance()->ShowUI(uiName);
  return dynamic_cast<Kind*>(UIModule::Instance()->GetUI(uiName).Get());
}
