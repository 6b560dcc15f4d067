// The screens, as far as the lobby calls them.
#include "pending/Pending.h"
#include "ui/screens/profile/funds/AllFundUI.h"

PENDING void AllFundUI::Init(int) { NotBuiltYet(); }
