// The hooks of the battle screens that other code already links against.
#include "pending/Pending.h"
#include "ui/screens/battle/hud/HudUI.h"
#include "ui/screens/battle/pause/KeepUI.h"
#include "ui/screens/battle/pause/PauseWaitUI.h"

PENDING void HudUI::Update() {}
PENDING void HudUI::OnUnLoad() {}
PENDING void KeepUI::OnLoad() { NotBuiltYet(); }
PENDING void KeepUI::Update() {}
PENDING void PauseWaitUI::OnLoad() { NotBuiltYet(); }
PENDING void PauseWaitUI::Update() {}
