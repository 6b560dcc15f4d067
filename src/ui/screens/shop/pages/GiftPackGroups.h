// The shop's daily, weekly, monthly and lasting packs, two to a line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace ui {
class Widget;
}
class UI_SpecialPacks;
class UI_giftBagtType;

class GiftPackGroups {
 public:
  enum class Period { kDaily, kWeekly, kMonthly, kLasting };

  void Attach(Ptr<UI_SpecialPacks> holder);
  /// Lists the packs anew: what can still be taken comes first.
  void RefreshGiftPack();
  void RefreshCountdowns();

  /// The height of the pack's middle on the page, if it is listed.
  std::optional<float> MiddleOf(std::string_view shopID) const;
  std::string FirstLastingPack() const;
  /// The cell that shows the pack, if it is listed.
  Ptr<ui::Widget> PackCell(std::string_view shopID) const;

  /// The time left until the limits of that period start afresh.
  static std::string TimeToReset(Period period);

 private:
  struct Group {
    Period period;
    std::vector<std::string> shopIDs;
  };

  void Render_List_TypeItem(const Group& group, UI_giftBagtType& cell);
  Ptr<UI_giftBagtType> CellOf(int groupIndex) const;

  Ref<UI_SpecialPacks> view;
  /// In the order shown, without empty ones.
  std::vector<Group> typeList;
};
