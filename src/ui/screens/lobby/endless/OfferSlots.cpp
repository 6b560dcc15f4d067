/*
 * Puts the player's current offer onto the eight cards and describes a card while it is pressed.
 * The struct holds only references to widgets: heroes and gears are read from the endless data on
 * each call, and the slot index links a card to its entry. ShowOffer fills the front of each card
 * and, unless told to keep the old face, the old face and the hero's boost marks too.
 */
#include "ui/screens/lobby/endless/OfferSlots.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/EndlessInfo.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "views/UI_FormationInfo.h"
#include "views/UI_btn_BattleGear.h"
#include "views/UI_btn_BattleHero.h"

using UserEndlessData_Utility::GetEndlessGear;
using UserEndlessData_Utility::GetEndlessHero;

namespace {

void ShowOfferedHero(UI_btn_BattleHero& slot, const UserItemData& offer, bool keepOldFace) {
  const HeroData& hero = *HeroDataHandler::Instance().Get(offer.tableID);
  const std::string picture =
      ResPath::GetItem_HeroUnit(hero.IconRes, UserHeroData_Utility::GetEndlessHeroNormalChanges(&offer));
  slot.m_lvText->SetText(ToText(offer.level));
  slot.m_icon->SetUrl(picture);
  slot.m_quality->SetIndex(hero.rare);
  slot.m_initAnim->Play();
  // Stopping here leaves the old picture and quality of the last full draw in place, so the card
  // can still show what it held before.
  if (keepOldFace) return;
  slot.m_Oldicon->SetUrl(picture);
  slot.m_oldQuality->SetIndex(hero.rare);
}

void ShowOfferedGear(UI_btn_BattleGear& slot, const UserItemData& offer, bool keepOldFace) {
  const FunGearData& gear = *FunGearDataHandler::Instance().Get(offer.tableID);
  slot.m_levelText->SetText(ToText(offer.level));
  slot.m_icon->SetUrl(ResPath::GetItem_Hero(gear.IconRes));
  slot.m_Rare->SetPage(ToText(gear.rare));
  slot.m_InitAnim->Play();
  if (keepOldFace) return;
  slot.m_oldicon->SetUrl(ResPath::GetItem_Hero(gear.IconRes));
  slot.m_OldRare->SetPage(ToText(gear.rare));
}

}  // namespace

void OfferSlots::ShowOffer(bool keepOldFace) const {
  for (int index = 0; index < UserEndlessData_Utility::kOfferSize; ++index) {
    heroes[index]->SetVisible(HasIndex(GetEndlessHero(), index));
    gears[index]->SetVisible(HasIndex(GetEndlessGear(), index));
    // The visibility set just above doubles as the range check, so an offer with three heroes
    // never reads a fourth.
    if (heroes[index]->IsVisible()) ShowOfferedHero(*heroes[index], *GetEndlessHero()[index], keepOldFace);
    if (gears[index]->IsVisible()) ShowOfferedGear(*gears[index], *GetEndlessGear()[index], keepOldFace);
    // When the old face is kept, the boost marks also stay as they were until ShowBoosts is called
    // for the slot. Drawing them now would give away the new hero.
    if (!keepOldFace) ShowBoosts(index);
  }
}

void OfferSlots::ShowBoosts(int index) const {
  using namespace UserDailyBuffData_Utility;
  if (!HasIndex(GetEndlessHero(), index)) return;
  UI_btn_BattleHero& slot = *heroes.at(index);
  const std::string id = GetEndlessHero()[index]->tableID;
  // The two controllers count in opposite ways: a daily boost gives page 0 here, while an end
  // boost gives page 1 on m_c1_excellen.
  slot.m_c1_DailyBuff->SetIndex(!GetIsDailyBuffHero(/*isEnd=*/false, id, /*takeEffect=*/true, /*isEndlessUI=*/true));
  const ItemPtr boost = GetIsDailyBuffHero(/*isEnd=*/true, id, /*takeEffect=*/true, /*isEndlessUI=*/false);
  slot.m_c1_excellen->SetIndex(boost != nullptr);
  if (boost)
    slot.m_txt_BuffHero->SetText(Lz().GetText(boost->data == kNotOccupy ? "DailyBuffUI_007" : "DailyBuffUI_008"));
}

void OfferSlots::DescribeOnPress(Ptr<UI_FormationInfo> info, Ptr<ui::Widget> heroMarker,
                                 Ptr<ui::Widget> gearMarker) const {
  const auto wire = [info](Ptr<ui::Widget> area, Ref<ui::Widget> marker, bool isHero, int index) {
    area->onTouchBegin.Set(info, [=] {
      // The offer is looked up at the moment of the press, not when the handler is wired, so a
      // re-rolled card is described by its new content.
      const ItemList& offer = isHero ? GetEndlessHero() : GetEndlessGear();
      if (!HasIndex(offer, index)) return;
      info->SetVisible(true);
      info->SetPosition(marker->LocalToRoot({0, 0}));
      UICommon_Utility::ShowEndlessInfo(info, offer[index].get(), isHero, index + 1);
    });
    area->onTouchEnd.Set(info, [info] { info->SetVisible(false); });
  };
  for (int index = 0; index < UserEndlessData_Utility::kOfferSize; ++index) {
    wire(heroes[index]->m_btn_Touch, heroMarker, true, index);
    wire(gears[index]->m_btn_Touch, gearMarker, false, index);
  }
}
