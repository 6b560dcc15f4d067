// Carries out the go-to request that a screen has left in UICommon_Utility::goTargetUI, or refuses it with a tip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class LobbyJumps {
 public:
  /// Every frame, after the tabs have switched.
  void Update();

 private:
  void GoTargetUIDeal();
  /// Each carries out the target if it is of its kind, and returns whether it was.
  bool GoToScreen(std::string_view target);
  static bool GoToStore(std::string_view target);
  static bool GoToHoliday(std::string_view target);
  void JumpUI(std::string_view target);

  void GoToDraw(int page);
  void TryApplyPendingDivinationJump();

  /// The page to turn to once the draws are shown.
  std::optional<int> pendingDivinationJumpType;
};
