/*
 * Describes one item in one of two panels, the second of which also lists where to get it. Init
 * does the work on its own copy of the item: it settles the rarity, chooses the panel and fills
 * it. For the second panel SourcesOf picks the jumps that suit the rarity, and InitItemGet makes a
 * row of each. Pressing a row's button ends in GoToSource, which leaves the target in goTargetUI.
 */
#include "ui/screens/lobby/rewards/ItemInfoUI.h"

#include "config/tables/profile/ItemData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/Jumps.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "views/UI_ItemGoObj.h"
#include "views/UI_ItemInfoUI.h"

REGISTER_SCREEN(ItemInfoUI);

namespace {

bool IsVipCard(const UserItemData& item) {
  return item.type == UserItemType::VIPCard || item.type == UserItemType::SVIPCard;
}

std::string WithVipDays(const std::string& text, const UserItemData& item) {
  return IsVipCard(item) ? Lz().Fill(text, {ToText(GameRuleDataHandler::Instance().VIPCardDay(item.rare))}) : text;
}

// A text from the caller replaces the table's description. Hero ranks have one description for
// each rarity, so their id ends in "_" and the rarity. The name of a hero, king or FunGear is
// added after a colon in either case.
std::string Description(const UserItemData& item, std::string text, bool withSources) {
  if (text.empty()) {
    const std::string id = item.type == UserItemType::HeroRank ? item.type + "_" + ToText(item.rare) : item.type;
    text = WithVipDays(withSources ? Lz().GetText_Item_Info2(id) : Lz().GetText_Item_Info(id), item);
  }
  if (IsHeroOrKing(item)) return text + ":" + Lz().GetText_Hero_Name(item.tableID);
  if (item.type == UserItemType::FunGear) return text + ":" + Lz().GetText_FunGear_Name(item.tableID);
  return text;
}

/// The jumps that lead to an item of that rarity, the open ones first.
std::vector<std::string> SourcesOf(const ItemData& row, int rare) {
  std::vector<std::string> targets;
  for (const std::string& entry : row.ToTarget) {
    // An entry reads rarity|target, and rarity 0 suits all. For rarity 3, "0|A" and "3|B" are kept
    // while "2|C" is dropped, as is an entry that does not start with a number.
    const std::optional<int> forRare = TryParseInt(BeforeFirst(entry, '|'));
    if (forRare == 0 || forRare == rare) targets.emplace_back(AfterFirst(entry, '|'));
  }
  // The stable partition keeps the table's order within the open jumps and within the locked ones.
  std::ranges::stable_partition(targets, UICommon_Utility::GetJumpUIIsUnLock);
  return targets;
}

void GoToSource(const std::string& target) {
  // The screens to hide are registered first, so they are already known when the target is set.
  for (const char* uiName : {"ItemInfoUI", "HeroLvUpUI", "KingDetailsUI", "HeroDetailUI"})
    UICommon_Utility::AddJumpHideUI(uiName);
  UICommon_Utility::goTargetUI = target;
}

}  // namespace

void ItemInfoUI::OnLoad() {
  PopIn();
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Hide(); });
}

void ItemInfoUI::Init(ItemPtr itemData, int number, std::string_view info, bool isShowGet, bool isShowNumber) {
  if (!itemData) {
    Hide();
    return Console::Error("ItemInfoUI Init Error: itemData is null");
  }
  // The rarity may be changed below, and that must not reach the caller's item.
  const ItemPtr item = UserItemData_Utility::CopyUserItemData(itemData);
  if (item->type == UserItemType::Kingfragment) {
    // A fragment takes the rarity of its king, found by the part of the uuid after the first
    // underscore: "abc_12" looks up "12". If there is no such king, the fragment keeps its own
    // rarity. This has to precede fill and SourcesOf, which both use it.
    if (const auto king = HeroDataHandler::Instance().Get(AfterFirst(item->uuid, '_'))) item->rare = king->rare;
  }
  const Ptr<const ItemData> row = ItemDataHandler::Instance().Get(item->type);
  // This checks the row before its targets are read. It does not look at rarity, so the list of
  // sources can still turn out empty.
  const bool withSources = isShowGet && row && !row->ToTarget.empty();
  const int count = number != 0 ? number : UserItemData_Utility::GetItemCount(item->uuid);

  const auto fill = [&](const auto& panel) {
    panel->m_c1_Rare->SetIndex(item->rare);
    UICommon_Utility::FreshRewardItemAll(panel->m_obj_Item, item, {.isAddOnClickInfo = false, .isShowNumber = false});
    panel->m_txt_ItemName->SetText(UICommon_Utility::ItemName(*item));
    // Colours count from 0 and rarities from 1: rarity 4 takes colour 3. Rarity 0 shares colour 0
    // with rarity 1.
    UICommon_Utility::UITextColorByRare(panel->m_txt_ItemName, std::max(item->rare - 1, 0));
    panel->m_txt_ItemNumber->SetVisible(isShowNumber);
    panel->m_txt_ItemNumber->SetText(Lz().GetText("GetHeroUI_002") + ToText(count));
    panel->m_txt_ItemInfo->SetText(Description(*item, std::string(info), withSources));
  };
  view->m_c1_HaveGet->SetIndex(withSources);
  if (!withSources) return fill(view->m_obj_Info);
  fill(view->m_obj_Get);
  InitItemGet(SourcesOf(*row, item->rare));
}

void ItemInfoUI::InitItemGet(const std::vector<std::string>& targets) {
  const Ptr<ui::List> list = view->m_obj_Get->m_list_ItemGet;
  // The targets are captured by value, because rows can be drawn after the caller's temporary list
  // is gone.
  list->SetRenderer<UI_ItemGoObj>([this, targets](int index, Ptr<UI_ItemGoObj> entry) {
    const std::string& target = targets.at(index);
    entry->m_txt_GoName->SetText(
        UICommon_Utility::GetJumpUIName(target, UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault()));
    entry->m_c1_UnLock->SetIndex(!UICommon_Utility::GetJumpUIIsUnLock(target));
    // Rows may be drawn again for another index; clearing first keeps the handler of an earlier
    // target from firing too.
    entry->m_btn_Go->onClick.Clear();
    OnClick(entry->m_btn_Go, [target] { GoToSource(target); });
  });
  list->SetItemCount(Count(targets));
  if (!targets.empty()) list->ResizeToFit();
}
