// The screen of the units' bars, still without its flying numbers.
#include "pending/Pending.h"
#include "ui/screens/battle/hud/HudUI.h"
#include "views/UI_HudUI.h"

REGISTER_SCREEN(HudUI);

PENDING void HudUI::AddSubHp(Vec2, float, Vec2, bool, bool, bool, std::string_view, int) { NotBuiltYet(); }
PENDING void HudUI::AddAddHp(Vec2, float) { NotBuiltYet(); }
