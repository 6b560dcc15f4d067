// The screens that a new day or season refreshes.
#include "pending/Pending.h"
#include "ui/screens/profile/funds/AllFundUI.h"

PENDING void AllFundUI::RefreshCurrentView() { NotBuiltYet(); }
