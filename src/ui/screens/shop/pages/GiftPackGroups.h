// The shop's daily, weekly, monthly and lasting packs, two to a line. The page is long, so a group's packs are made
// when the group first comes into view, or when its cell is asked for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace ui {
class ScrollPane;
class Widget;
}  // namespace ui
class UI_SpecialPacks;
class UI_giftBagtType;

class GiftPackGroups {
 public:
  enum class Period { kDaily, kWeekly, kMonthly, kLasting };

  /// `page` scrolls the holder.
  void Attach(Ptr<UI_SpecialPacks> holder, Ptr<ui::ScrollPane> page);
  /// Lists the packs anew: what can still be taken comes first.
  void RefreshGiftPack();
  void RefreshCountdowns();

  /// The height of the pack's middle on the page, if it is listed.
  std::optional<float> MiddleOf(std::string_view shopID) const;
  std::string FirstLastingPack() const;
  /// The cell that shows the pack, if it is listed; it is made if its group has not come into view yet.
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
  /// The height on the page at which the group starts.
  float TopOf(int groupIndex) const;
  void ShowPacksInView();
  void ShowPacks(int groupIndex) const;

  Ref<UI_SpecialPacks> view;
  Ref<ui::ScrollPane> page;
  /// In the order shown, without empty ones.
  std::vector<Group> typeList;
};
