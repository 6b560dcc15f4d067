// Renames the player: free the first time, then for gems.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SetNameUI;

class SetNameUI : public GameScreen<UI_SetNameUI> {
 public:
  static constexpr std::string_view UIName = "SetNameUI";
  static constexpr int NameMaxByteLength = 16;
  static constexpr int setNameDiamond = 200;

  /// The longest beginning that fits, without cutting a character.
  static std::string TruncateToUtf8ByteLength(std::string_view value, int maxByteLength);
  /// Whether the fonts draw every character of the name, and none of them acts unseen: no control, bidirectional
  /// mark or zero-width space.
  static bool CanShowName(std::string_view name);

 private:
  void OnLoad() override;
  void ShowPrice();
  void HandleInputNameChanged();
  void Confirm();
  void ApplyNewName(const std::string& newName);
};
