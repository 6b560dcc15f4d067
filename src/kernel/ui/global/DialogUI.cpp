/*
 * Serves each request with the same window. Open picks the form and drops the callbacks of the
 * request before, so the Show methods store theirs after it. A click leads to Answer, which runs
 * the callback and then hides the window unless a new request came in.
 */
#include "kernel/ui/global/DialogUI.h"

#include "config/tables/text/LocalizationData.h"
#include "views/UI_BaseDialogUI.h"

REGISTER_SCREEN(DialogUI);

namespace {

/// Start-up failures are reported before the text table is parsed.
std::string ButtonWord(std::string_view key, std::string_view builtIn) {
  const std::string text = Lz().Find(key) ? Lz().GetText(key) : "";
  return text.empty() ? std::string(builtIn) : text;
}

}  // namespace

void DialogUI::OnLoad() {
  view->m_window->m_OKBtn->onClick.Set(whileLoaded, [this] { Answer(onClickOK); });
  view->m_window->m_YesBtn->onClick.Set(whileLoaded, [this] { Answer(onClickSure); });
  view->m_window->m_NoBtn->onClick.Set(whileLoaded, [this] { Answer(onClickNo); });
  SetUsualButtonTitles();
}

void DialogUI::SetUsualButtonTitles() {
  SetButtonTitles(ButtonWord("GameExitUI_003", "OK"), ButtonWord("GameExitUI_004", "Cancel"));
}

void DialogUI::ShowCheckDialog(std::string_view info, Action onOK) {
  Open(Form::Check, info);
  onClickOK = std::move(onOK);
}

void DialogUI::ShowSureDialog(std::string_view info, Action onSure, Action onNo, std::string_view okText,
                              std::string_view noText) {
  Open(Form::Sure, info);
  onClickSure = std::move(onSure);
  onClickNo = std::move(onNo);
  SetButtonTitles(okText, noText);
}

void DialogUI::ShowOneInfoDialog(std::string_view info) { Open(Form::Info, info); }

void DialogUI::CleanAllCallBack() { onClickOK = onClickSure = onClickNo = nullptr; }

void DialogUI::Open(Form form, std::string_view info) {
  ++requestCount;
  CleanAllCallBack();
  view->m_window->m_c1->SetIndex(static_cast<int>(form));
  view->m_window->m_info->SetText(info);
}

void DialogUI::SetButtonTitles(std::string_view okText, std::string_view noText) {
  // The OK and Yes buttons share one text, so this works whichever form is open.
  if (!okText.empty()) {
    view->m_window->m_OKBtn->m_title->SetText(okText);
    view->m_window->m_YesBtn->m_title->SetText(okText);
  }
  if (!noText.empty()) view->m_window->m_NoBtn->m_title->SetText(noText);
}

// The callback is taken by value: it may open a new dialog, which clears the member that it came
// from while it is still running.
void DialogUI::Answer(Action callback) {
  const int answered = requestCount;
  // This comes before the callback, or it would overwrite the button texts of a question that the
  // callback asks.
  SetUsualButtonTitles();
  if (callback) Guarded(callback);
  if (requestCount == answered) Hide();  // Else the callback has asked something new.
}
