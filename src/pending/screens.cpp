// The screens, as far as the shared UI helpers call them.
#include "pending/Pending.h"
#include "ui/screens/shop/ShopUI.h"

PENDING void ShopUI::ShowSileHighLightListForOut(std::string_view, float, Action) { NotBuiltYet(); }
PENDING float ShopUI::GetAllUIHeight(float) { return NotBuiltYet<float>(); }
