// The choice between the local and the cloud save.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserData.h"

class UI_SignSaveSelectUI;

class SignSaveSelectUI : public GameScreen<UI_SignSaveSelectUI> {
 public:
  static constexpr std::string_view UIName = "SignSaveSelectUI";

  void ToInit(std::shared_ptr<UserData> localData, std::shared_ptr<UserData> clondData);

  static inline bool CanInSaveSelectIU = true;
};
