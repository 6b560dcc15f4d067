// The screens, as far as the shared UI helpers call them.
#include "pending/Pending.h"
#include "ui/screens/heroes/hero/HeroDegreeUI.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "ui/screens/heroes/king/KingDetailsUI.h"
#include "ui/screens/lobby/rewards/ItemInfoUI.h"
#include "ui/screens/lobby/rewards/ResFlyEffectUI.h"
#include "ui/screens/profile/account/SignSaveSelectUI.h"
#include "ui/screens/profile/announcements/CombatEffectUI.h"
#include "ui/screens/shop/ShopUI.h"

PENDING void ResFlyEffectUI::ShowAddCoinAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddGemAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddNoAdAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddEnergyAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddExpAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddApAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddDailyLevelApAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddNewYearTimeActivityApAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddCycleActivityApAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddEndlessApAni(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddHoliday1Currency1Ani(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddHoliday1Currency2Ani(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddHoliday1Currency3Ani(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddHoliday2Currency1Ani(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddHoliday2Currency2Ani(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddHoliday2Currency3Ani(int) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::ShowAddItemAni(ItemPtr, float, float) { NotBuiltYet(); }
PENDING void ResFlyEffectUI::BanTouchWhenFly() { NotBuiltYet(); }
PENDING bool ResFlyEffectUI::IsCanTouch() { return NotBuiltYet<bool>(); }
PENDING void ItemInfoUI::Init(ItemPtr, int, std::string_view, bool, bool) { NotBuiltYet(); }

PENDING void HeroDetailUI::ToInit(ItemPtr, bool) { NotBuiltYet(); }
PENDING void HeroDetailUI::RendererFresh() { NotBuiltYet(); }
PENDING void HeroDegreeUI::ShowHeroDegreeInfo(std::string_view) { NotBuiltYet(); }
PENDING void ShowGetNewHeroUI::SetShowNewList(const ItemList&, bool) { NotBuiltYet(); }
PENDING void KingDetailsUI::ToInit(ItemPtr, bool, bool) { NotBuiltYet(); }

PENDING void ShopUI::ShowSileHighLightListForOut(std::string_view, float, Action) { NotBuiltYet(); }
PENDING float ShopUI::GetAllUIHeight(float) { return NotBuiltYet<float>(); }

PENDING void CombatEffectUI::ToInit(std::string_view, int, int, int, float) { NotBuiltYet(); }
PENDING void CombatEffectUI::ToInit(std::string_view, int, int, int, int, float, float) { NotBuiltYet(); }
PENDING void SignSaveSelectUI::ToInit(std::shared_ptr<UserData>, std::shared_ptr<UserData>) { NotBuiltYet(); }
