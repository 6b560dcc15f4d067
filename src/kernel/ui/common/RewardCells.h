// Fills the cell that every reward list is made of.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

class UI_BoxRewardIList;
class UI_RewardItemAll;
struct UserItemData;
namespace ui {
class List;
}

struct RewardCellOptions {
  bool isShowName = false;
  bool isAddOnClickInfo = true;  ///< A tap describes the item.
  bool isShowNumber = true;
  bool isCompoundUI = false;    ///< A hero shows its final form, and a tap opens its forms.
  bool sizeChange = false;      ///< A hero's picture is a little larger.
  bool isShowItemInfo = false;  ///< The description is the item pop-up rather than a bubble.
};

namespace UICommon_Utility {

/// A tap leaves this text, as a std::string, in the `data` of the cell's button, so that a list item around the cell
/// can ignore that tap.
inline constexpr char kCellClickMark[] = "Click";

void FreshRewardItemAll(Ptr<UI_RewardItemAll> item, const std::shared_ptr<UserItemData>& itemData,
                        RewardCellOptions options = {});
void FreshRewardItemList(Ptr<ui::List> list, std::vector<std::shared_ptr<UserItemData>> itemList,
                         bool isShowName = false, bool isShowNumber = true);

}  // namespace UICommon_Utility

namespace UI_Utility {

/// Fills a chest's row of rewards, and fits its backdrop to them.
void InitUIBoxRewardList(Ptr<UI_BoxRewardIList> gList, std::vector<std::shared_ptr<UserItemData>> list);

}  // namespace UI_Utility
