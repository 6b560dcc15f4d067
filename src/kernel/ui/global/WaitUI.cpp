/*
 * Counts two unscaled timers down each frame: one reveals the overlay, the other hides it and then
 * runs the callback.
 */
#include "kernel/ui/global/WaitUI.h"

#include "engine/core/Time.h"
#include "views/UI_BaseWaitUI.h"

REGISTER_SCREEN(WaitUI);

void WaitUI::Init(std::string_view showInfo, float seconds, float invisibleSeconds, Action closeCallBack) {
  hideTime = seconds;
  startHideTime = invisibleSeconds;
  closeAction = std::move(closeCallBack);
  view->m_infotext->SetText(showInfo);
  view->SetAlpha(startHideTime > 0 ? 0 : 1);
}

void WaitUI::Update() {
  startHideTime -= Time::UnscaledDelta();
  if (startHideTime <= 0) view->SetAlpha(1);

  hideTime -= Time::UnscaledDelta();
  if (hideTime >= 0) return;
  // Moved out first, since hiding may unload the screen, and OnUnLoad clears closeAction.
  const Action onClosed = std::move(closeAction);
  Hide();
  if (onClosed) onClosed();
}
