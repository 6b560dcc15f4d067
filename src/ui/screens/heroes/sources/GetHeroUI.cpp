/*
 * Tells the player where a hero or king can be had: a gift pack, if there is one, and a list of
 * places to go. ShowGetHero fills the window and then fits its height to the number of places,
 * using the measurements that OnLoad took. Going to a place or buying a pack is only handed over
 * here, by leaving the target or the pack's id in UICommon_Utility. The window can be filled again
 * for another unit, so the button handlers are cleared before new ones are added.
 */
#include "ui/screens/heroes/sources/GetHeroUI.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/heroes/sources/UnitSources.h"
#include "views/UI_GetHeroItem.h"
#include "views/UI_GetHeroUI.h"

REGISTER_SCREEN(GetHeroUI);

namespace {

// Names the screens to hide on the jump, then the target. The shop id is set only for a shop
// source; for others it keeps its former value.
void GoToSource(const GetHeroData& source) {
  for (const char* screen : {"GetHeroUI", "HeroLvUpUI", "KingDetailsUI", "HeroDetailUI"}) {
    UICommon_Utility::AddJumpHideUI(screen);
  }
  UICommon_Utility::goTargetUI = source.jump;
  if (source.getHeroUIType == EGetHeroUIType::Shop) UICommon_Utility::goTargetUIShopID = source.data;
}

void Render_List_Item(const GetHeroData& source, Ptr<UI_GetHeroItem> cell) {
  cell->m_c1_Icon->SetIndex(static_cast<int>(source.getHeroUIType));
  cell->m_txt_Name->SetText(Lz().GetText(source.nameKey));
  cell->m_txt_Info->SetText(Lz().GetText(source.infoKey));
  // A cell may be rendered again for another source; without this, one tap would run the old
  // handler as well.
  cell->m_btn_Go->onClick.Clear();
  UI_Utility::OnClick(cell->m_btn_Go, cell, [source] { GoToSource(source); });
}

}  // namespace

void GetHeroUI::ShowForLackOf(std::string_view heroid) {
  UI_Utility::ShowTip(Lz().GetText("Tip_032"));
  ShowUI<GetHeroUI>()->ShowGetHero(heroid);
}

void GetHeroUI::OnLoad() {
  PopIn();
  view->m_touchBtn->onClick.Set(whileLoaded, [this] { Hide(); });
  // Kept as the full size from which every fit starts, so that repeated fits do not shrink the
  // window further and further.
  fullPanelHeight = view->m_obj_Panel->Height();
  fullPanelY = view->m_obj_Panel->Y();
}

/// The window is as tall as its list of places needs, and stays centred.
void GetHeroUI::FitToSources(int sourceCount) {
  constexpr float kRowHeight = 120, kRowGap = 12;
  constexpr int kFewestRowsOfRoom = 2;  // Also room for the note that there is no place.
  UI_GetHeroPanel& panel = *view->m_obj_Panel;
  // Adds back what an earlier fit took off, given that the list stretches with the panel. With a
  // full panel of 900 now at 552 and a list of 252, this gives 600 again.
  const float fullListHeight = panel.m_obj_List->Height() + fullPanelHeight - panel.Height();
  const int rows = std::max(sourceCount, kFewestRowsOfRoom);
  // There is one gap fewer than there are rows: two rows need 2 * 120 + 12 = 252.
  const float needed = static_cast<float>(rows) * kRowHeight + static_cast<float>(rows - 1) * kRowGap;
  // With room for 600, two rows leave 348 to spare, so the panel loses 348 and moves down by 174.
  // Five rows need 648, so nothing is spared, and the panel keeps its full size.
  const float spare = std::max(fullListHeight - needed, 0.0f);
  panel.SetHeight(fullPanelHeight - spare);
  panel.SetY(fullPanelY + spare / 2);
}

void GetHeroUI::ShowGetHero(std::string_view heroid) {
  UI_GetHeroPanel& panel = *view->m_obj_Panel;
  ShowUnit(std::string(heroid));
  const bool hasPack = SetGiftBag(heroid);
  const std::vector<GetHeroData> sources = FindUnitSources(heroid);
  // The pages run opposite to the flag: 0 with a pack, 1 without.
  panel.m_c1_HaveGiftBag->SetIndex(!hasPack);
  // Page 1, for nothing to offer, needs both to be missing; a pack alone is enough to avoid it.
  panel.m_c1_Have->SetIndex(sources.empty() && !hasPack);
  panel.m_obj_List->SetRenderer<UI_GetHeroItem>(
      [sources](int index, Ptr<UI_GetHeroItem> cell) { Render_List_Item(sources.at(index), cell); });
  panel.m_obj_List->SetItemCount(Count(sources));
  FitToSources(Count(sources));
}

void GetHeroUI::ShowUnit(const std::string& heroID) {
  UI_GetHeroPanel& panel = *view->m_obj_Panel;
  const bool isKing = UnitLooks::RowOf(heroID).Type == HeroType::King;
  // A record made only for display, with a count of 0. Its number is therefore hidden, and the
  // count really held is written in a text of its own.
  const ItemPtr card = UserItemData_Utility::CreateItem(heroID, isKing ? UserItemType::King : UserItemType::Hero, 0);
  card->tableID = heroID;
  UICommon_Utility::FreshRewardItemAll(panel.m_obj_Hero, card, {.isShowName = true, .isShowNumber = false});
  panel.m_txt_Title->SetText(Lz().GetText(isKing ? "GetHeroUI_016" : "GetHeroUI_001"));
  panel.m_txt_HeroNumber->SetText(Lz().GetText("GetHeroUI_002") + ToText(UserItemData_Utility::GetItemCount(heroID)));
}

bool GetHeroUI::SetGiftBag(std::string_view heroID) {
  const Ptr<const ShopData> pack = DrawPackWith(heroID);
  // Leaves the pack's part of the panel unfilled; the caller hides or shows it by the returned
  // flag.
  if (!pack) return false;

  UI_GetHeroPanel& panel = *view->m_obj_Panel;
  const ItemList rewardList = UserItemData_Utility::GetItemsByKeyList(pack->Reward, /*getFnialReward=*/false);
  panel.m_obj_rewardList->SetRenderer<UI_RewardItemAll>([rewardList](int index, Ptr<UI_RewardItemAll> cell) {
    UICommon_Utility::FreshRewardItemAll(cell, rewardList.at(index), {.isCompoundUI = true});
  });
  panel.m_obj_rewardList->SetItemCount(Count(rewardList));
  panel.m_txt_GiftBag->SetText(Lz().GetText_Shop_Info(pack->ID));
  panel.m_img_Giftbag->SetUrl(ResPath::GetText_Icon(Lz().GetText_Image_Icon("ShopUI", ToText(pack->Discount_UI))));
  panel.m_btn_Buy->SetText(ShopDataHandler::Instance().GetShopItemPrice(pack->ID));
  // Without this, showing a second unit in the same window would leave the first pack's handler on
  // the button, and one tap would queue both.
  panel.m_btn_Buy->onClick.Clear();
  OnClick(panel.m_btn_Buy, [this, shopID = pack->ID] { Buy(shopID); });
  TrackSdkUtility::gift_show(*pack);
  return true;
}

// Queues the pack's id for buying and closes the window; no payment is made here. The tracking has
// to read shopID before it is moved into the list.
void GetHeroUI::Buy(std::string shopID) {
  TrackSdkUtility::gift_click(*ShopDataHandler::Instance().Get(shopID));
  UICommon_Utility::buyItemIDList.push_back(std::move(shopID));
  if (const Ptr<HeroUI> hub = ShownUI<HeroUI>()) hub->FreshCollection();
  Hide();
}
