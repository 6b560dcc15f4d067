#include "ui/screens/battle/pause/KeepUI.h"

#include "engine/core/Time.h"
#include "views/UI_KeepUI.h"

REGISTER_SCREEN(KeepUI);

void KeepUI::ToInit(Action fun, float timeF) {
  tapAction = std::move(fun);
  time = timeF;
}

void KeepUI::OnLoad() {
  PopIn();
  OnClick(view->m_funBtn, [this] {
    if (time > 0) return;
    const Action action = std::exchange(tapAction, {});
    Hide();  // First, so that the action may put the layer up again.
    CallIfSet(action);
  });
}

void KeepUI::Update() { time -= Time::Delta(); }
