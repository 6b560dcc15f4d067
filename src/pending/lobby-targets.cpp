// The screens, as far as the lobby calls them.
#include "pending/Pending.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "ui/screens/profile/tasks/TaskUI.h"

PENDING void DivinationUI::JumpTypeUI(int) { NotBuiltYet(); }

PENDING void TaskUI::ChooseTab(int) { NotBuiltYet(); }

PENDING void AllFundUI::Init(int) { NotBuiltYet(); }
