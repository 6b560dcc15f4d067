// The choice between the local and the cloud save. Closing it cancels the link and keeps both.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SignSaveSelectUI;
class UI_SignSCube;
struct UserData;

class SignSaveSelectUI : public GameScreen<UI_SignSaveSelectUI> {
 public:
  static constexpr std::string_view UIName = "SignSaveSelectUI";

  void ToInit(std::shared_ptr<UserData> localData, std::shared_ptr<UserData> clondData);

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void AllOnClick();
  void RefreshRenderer();
  void refreshSignSCube(UI_SignSCube& card, bool isCloud) const;
  void KeepChosen();
  void CancelLink();

  std::shared_ptr<UserData> localData, clondData;
  bool selectCloud = false;
  bool isSelecting = false;  ///< The second step, which asks once more.
};
