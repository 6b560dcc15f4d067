// Gift codes: those of the table work once for each player, those in the cloud once in all.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SettingAskUI;
struct RemoteGift;

class SettingAskUI : public GameScreen<UI_SettingAskUI> {
 public:
  static constexpr std::string_view UIName = "SettingAskUI";

 private:
  void OnLoad() override;
  void Confirm();
  void LookUp(const std::string& code);
  void Redeem(const std::string& code, const RemoteGift& gift);
  void AddAskRw(const RemoteGift& gift);
  void EndLookUp(std::string_view status);

  bool isLookingUp = false;
};
