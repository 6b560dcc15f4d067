/*
 * Turns the player's spare hero and king cards, splinters and king fragments into one sorted list
 * for the hero tab, and turns full fragment stacks into king cards. Entries gathers the list and
 * Fill draws one entry of it. MakesAKing tells the screen whether a tapped entry can go to
 * OfferToCompose, which asks the player, counts the stack again and only then spends it. The price
 * of a card comes from FragmentsPerCard throughout, so the bar, the tap and the payment agree.
 */
#include "ui/screens/heroes/hub/HeroStorage.h"

#include <algorithm>

#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/tables/units/KingRareData.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/List.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/tasks/TaskCounters.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "views/UI_HeroItem.h"

namespace HeroStorage {
namespace {

// A fragment's uuid ends in its king's id: "Kingfragment_11002" gives "11002".
std::string KingOf(const UserItemData& fragments) { return std::string(AfterFirst(fragments.uuid, '_')); }

// Fragments take the rarity of the king they belong to, and cards that of their table row.
// Splinters have no unit behind them, so they use their own `rare`.
int RarityOf(const UserItemData& entry) {
  if (entry.type == UserItemType::Kingfragment) return UnitLooks::RowOf(KingOf(entry)).rare;
  return IsHeroOrKing(entry) ? UnitLooks::RowOf(entry.tableID).rare : entry.rare;
}

int FragmentsPerCard(std::string_view kingId) {
  return KingRareDataHandler::Instance().NeedKingFragment(UserHeroData_Utility::GetHeroRare(kingId),
                                                          UnitLooks::RowOf(kingId).rare);
}

void FillFragments(UI_HeroItem& cell, const UserItemData& fragments) {
  const std::string kingId = KingOf(fragments);
  const int need = FragmentsPerCard(kingId);
  const bool isFull = fragments.count >= need;
  const bool canGrow = UserHeroData_Utility::GetHeroLevel(kingId) < KingLvUpDataHandler::Instance().GetMaxLevel();
  cell.m_KingfragIcon->SetUrl(UnitLooks::KingHead(kingId));
  // Testing isFull first also keeps a `need` of 0 out of the division. The casts matter: 30 of 40
  // gives 0.75, where whole numbers would give 0.
  cell.m_bar->SetFillAmount(isFull ? 1 : static_cast<float>(fragments.count) / static_cast<float>(need));
  cell.m_barTime->SetText(fmt::format("{}/{}", fragments.count, need));
  cell.m_RedPoint->SetVisible(isFull && canGrow);
  cell.m_RedPoint->m_c1_hint_->SetIndex(1);
}

// Expects the caller to have checked that the stack holds `need` fragments.
void Compose(const std::string& fragmentsUuid, const std::string& kingId, int need) {
  using namespace UserItemData_Utility;
  ReduceUserItemCount(fragmentsUuid, need);
  const ItemList card = {CreatUserItemDataByKey(fmt::format("King_{}_1", kingId))};
  UICommon_Utility::ShowReward(card);  // First, so that it sees whether the king is new.
  AddUserItemData(card);
  UserTaskData_Utility::AddSingleTaskCount(KVkeyType::KingFragmentComTime, 1);
  TrackSdkUtility::king_fragment(UnitLooks::RowOf(kingId), GetItemCount(kingId));
}

}  // namespace

ItemList Entries() {
  using namespace UserItemType;
  ItemList entries;
  for (const char* type : {King, KingSplinter, Kingfragment, Hero, HeroSplinter}) {
    ItemList ofType = UserItemData_Utility::GetItemsByType(type);
    // A hero or king can be in the inventory with a count of 0, and then has no spare card to
    // list.
    std::erase_if(ofType, [](const ItemPtr& entry) { return IsHeroOrKing(*entry) && entry->count <= 0; });
    // Rarest first; the sort is stable, so entries of equal rarity keep the inventory's order.
    std::ranges::stable_sort(ofType, std::greater(), [](const ItemPtr& entry) { return RarityOf(*entry); });
    Append(entries, ofType);
  }
  return entries;
}

void Fill(UI_HeroItem& cell, const UserItemData& entry) {
  cell.m_type->SetPage(entry.type);
  cell.m_rare->SetIndex(RarityOf(entry));
  cell.m_countText->SetText(ToText(entry.count));
  // Cells are reused, so the dot is cleared for every entry before FillFragments may switch it on.
  cell.m_RedPoint->SetVisible(false);
  if (entry.type == UserItemType::Hero) cell.m_heroCard->SetUrl(UnitLooks::HeroPicture(entry.tableID));
  if (entry.type == UserItemType::King) cell.m_heroCard->SetUrl(UnitLooks::KingPicture(entry.tableID));
  if (entry.type == UserItemType::Kingfragment) FillFragments(cell, entry);
}

bool MakesAKing(const UserItemData& entry) {
  return entry.type == UserItemType::Kingfragment && entry.count >= FragmentsPerCard(KingOf(entry));
}

void OfferToCompose(const UserItemData& fragments, Action onComposed) {
  const std::string kingId = KingOf(fragments);
  if (UserHeroData_Utility::GetHeroRare(kingId) >= KingRareDataHandler::Instance().MaxRare()) {
    return UI_Utility::ShowTip(Lz().GetText("Tip_036"));
  }
  const int need = FragmentsPerCard(kingId);
  const std::string question = Lz().GetTextByParam("Tip_035", {ToText(need), Lz().GetText_Hero_Name(kingId)});
  // The dialog is answered later, so the lambda holds copies and not the reference to `fragments`.
  UI_Utility::ShowSureDialog(question, [uuid = fragments.uuid, kingId, need, onComposed] {
    // The stack may have shrunk while the dialog was open.
    if (UserItemData_Utility::GetItemCount(uuid) < need) return;
    Compose(uuid, kingId, need);
    onComposed();
  });
}

}  // namespace HeroStorage
