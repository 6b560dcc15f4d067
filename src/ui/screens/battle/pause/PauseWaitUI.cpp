/*
 * Counts down in unscaled time, so the overlay still appears when game time is stopped, and then
 * hands a close on to the callback.
 */
#include "ui/screens/battle/pause/PauseWaitUI.h"

#include "engine/core/Time.h"
#include "views/UI_PauseWaitUI.h"

REGISTER_SCREEN(PauseWaitUI);

void PauseWaitUI::Init(float hideSeconds, Action closeCallBack) {
  startHideTime = hideSeconds;
  closeAction = std::move(closeCallBack);
}

void PauseWaitUI::OnLoad() {
  view->m_closeBtn->onClick.Set(whileLoaded, [this] { Close(); });
  view->SetAlpha(startHideTime > 0 ? 0 : 1);
}

void PauseWaitUI::Update() {
  startHideTime -= Time::UnscaledDelta();
  if (startHideTime <= 0) view->SetAlpha(1);
}

void PauseWaitUI::Close() {
  // Taking the action out first means it can run at most once.
  const Action action = std::exchange(closeAction, {});
  Hide();
  if (startHideTime <= 0) CallIfSet(action);
}
