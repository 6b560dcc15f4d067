// The one dialog, in three forms. UI_Utility has the shortcuts that show it.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_BaseDialogUI;

class DialogUI : public GameScreen<UI_BaseDialogUI> {
 public:
  static constexpr std::string_view UIName = "DialogUI";

  /// A message with one button.
  void ShowCheckDialog(std::string_view info, Action onOK);
  /// A question. An empty button text keeps the usual one.
  void ShowSureDialog(std::string_view info, Action onSure, Action onNo, std::string_view okText = {},
                      std::string_view noText = {});
  /// A message without buttons, which stays until code hides it.
  void ShowOneInfoDialog(std::string_view info);
  /// An empty text leaves that button as it is.
  void SetButtonTitles(std::string_view okText, std::string_view noText);
  void CleanAllCallBack();

 private:
  enum class Form { Check, Sure, Info };

  void OnLoad() override;
  void OnUnLoad() override { CleanAllCallBack(); }
  void Open(Form form, std::string_view info);
  void SetUsualButtonTitles();
  void Answer(Action callback);

  Action onClickOK, onClickSure, onClickNo;
  int requestCount = 0;
};
