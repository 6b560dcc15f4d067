// The screens, as far as the lobby calls them.
#include "pending/Pending.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "ui/screens/profile/tasks/TaskUI.h"
#include "ui/screens/shop/ShopUI.h"
#include "ui/screens/shop/packs/RecyclePopUI.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"

PENDING void DivinationUI::JumpTypeUI(int) { NotBuiltYet(); }

PENDING void TaskUI::ChooseTab(int) { NotBuiltYet(); }

PENDING void AllFundUI::Init(int) { NotBuiltYet(); }

PENDING void ShopUI::JumpToShop(std::string_view) { NotBuiltYet(); }

PENDING void SpecialPacksUI::SetGiftBgaType(int, std::string_view, bool, std::string_view, bool) { NotBuiltYet(); }

PENDING void RecyclePopUI::Init(std::string_view) { NotBuiltYet(); }
