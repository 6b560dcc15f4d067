// The four hero cards and four gear cards that show the endless mode's offer, on its page and on the re-roll screen.
#pragma once

#include <array>

#include "engine/core/Object.h"
#include "playerdata/endless/EndlessOffers.h"

class UI_btn_BattleGear;
class UI_btn_BattleHero;
class UI_FormationInfo;
namespace ui {
class Widget;
}

/// A card has two faces: the offer, and over it, on the re-roll screen, what it held before.
struct OfferSlots {
  /// The slots of any view that has them.
  static OfferSlots Of(const auto& view) {
    return {{view.m_obj_HeroOne, view.m_obj_HeroTwo, view.m_obj_HeroThree, view.m_obj_HeroFour},
            {view.m_obj_GearOne, view.m_obj_GearTwo, view.m_obj_GearThree, view.m_obj_GearFour}};
  }

  /// Hides the slots that the offer leaves empty. With `keepOldFace` the new offer stays covered.
  void ShowOffer(bool keepOldFace = false) const;
  /// The boosts of the hero that is offered in that slot.
  void ShowBoosts(int index) const;
  /// While a card is held, `info` describes it at the place of the marker of its kind.
  void DescribeOnPress(Ptr<UI_FormationInfo> info, Ptr<ui::Widget> heroMarker, Ptr<ui::Widget> gearMarker) const;

  std::array<Ref<UI_btn_BattleHero>, UserEndlessData_Utility::kOfferSize> heroes;
  std::array<Ref<UI_btn_BattleGear>, UserEndlessData_Utility::kOfferSize> gears;
};
