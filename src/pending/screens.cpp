// The screens, as far as the shared UI helpers call them.
#include "pending/Pending.h"
#include "ui/screens/heroes/hero/HeroDegreeUI.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "ui/screens/heroes/king/KingDetailsUI.h"
#include "ui/screens/profile/account/SignSaveSelectUI.h"
#include "ui/screens/shop/ShopUI.h"

PENDING void HeroDetailUI::ToInit(ItemPtr, bool) { NotBuiltYet(); }
PENDING void HeroDetailUI::RendererFresh() { NotBuiltYet(); }
PENDING void HeroDegreeUI::ShowHeroDegreeInfo(std::string_view) { NotBuiltYet(); }
PENDING void ShowGetNewHeroUI::SetShowNewList(const ItemList&, bool) { NotBuiltYet(); }
PENDING void KingDetailsUI::ToInit(ItemPtr, bool, bool) { NotBuiltYet(); }

PENDING void SignSaveSelectUI::ToInit(std::shared_ptr<UserData>, std::shared_ptr<UserData>) { NotBuiltYet(); }
PENDING void ShopUI::ShowSileHighLightListForOut(std::string_view, float, Action) { NotBuiltYet(); }
PENDING float ShopUI::GetAllUIHeight(float) { return NotBuiltYet<float>(); }
