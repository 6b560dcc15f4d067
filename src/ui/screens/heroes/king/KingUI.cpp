/*
 * Draws the king tab and keeps it in step with the player's data. RendererFresh is the single path
 * for redrawing: it rebuilds the list, settles which king is shown, fills the army bonus and the
 * upper half, and then announces a change in total combat value. The click handlers read kingId
 * and kingList when they fire, so they follow the latest redraw.
 */
#include "ui/screens/heroes/king/KingUI.h"

#include "config/tables/upgrades/EntryData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "ui/screens/heroes/king/KingDetailEntryUI.h"
#include "ui/screens/heroes/king/KingPanel.h"
#include "ui/screens/heroes/sources/GetHeroUI.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "views/UI_KingCard.h"
#include "views/UI_KingUI.h"

REGISTER_SCREEN(KingUI);

namespace {

// For a king not owned there is no record, so the level, the stars and the picture of the new
// badge are left untouched.
void FillKingCard(UI_KingCard& card, const std::string& id) {
  const ItemPtr king = UserItemData_Utility::GetItem(id);
  card.m_icon->SetUrl(UnitLooks::KingPicture(id));
  card.m_nameText->SetText(Lz().GetText_Hero_Name(id));
  card.m_quality->SetIndex(UnitLooks::RowOf(id).rare);
  card.m_isLock->SetIndex(!king);
  card.m_InGroup->SetIndex(UserKingData_Utility::IsKingInGroup(id));
  card.m_isCanLvUp->SetIndex(UnitLooks::UpgradePage(id));
  card.m_c1_New->SetIndex(king && UserItemData_Utility::GetNewHeroID(id));
  if (!king) return;
  card.m_lvText->SetText(ToText(king->level));
  card.m_Start->SetIndex(king->rare - 1);
  card.m_img_NewIcon->SetUrl(UnitLooks::NewBadge());
}

void FillKingBonus(UI_KingAttribute& line, std::string_view stat, const std::string& entry) {
  line.m_name->SetText(Lz().GetText_Entry_Name(stat));
  line.m_value->SetText(UnitLooks::PercentText(EntryDataHandler::Instance().GetEntryValueByKey_F1({entry}, stat)));
}

}  // namespace

void KingUI::OnLoad() {
  // Taken before the first redraw, so that opening the tab does not announce a change.
  oldAllCombatValue = GameKnowledgeData::allCombatValue;
  OnClick(view->m_getCardBtn, [this] { ShowUI<GetHeroUI>()->ShowGetHero(kingId); });
  OnClick(view->m_HeroItemIcon, [this] { KingPanel::DescribeCard(*view->m_HeroItemIcon, kingId); });
  view->m_helpHeroList->onClickItem.Set(whileLoaded, [this] { ShowUI<KingDetailEntryUI>()->ToInit(*ShownKing()); });
  view->m_kingList->onClickItem.Set(
      whileLoaded, [this](const ui::TouchEvent& tap) { OpenKing(view->m_kingList->IndexOf(tap.item)); });
  view->m_kingList->SetRenderer<UI_KingCard>(
      [this](int index, Ptr<UI_KingCard> card) { FillKingCard(*card, kingList.at(index)); });
  RendererFresh();
}

void KingUI::OnShow() { HideUI<TopUI>(); }

void KingUI::OnUnLoad() {
  portrait.Clear();
  if (ShownUI<BottomUI>()) ShowUI<TopUI>();  // Not while the whole lobby is going.
}

// Gives the inventory entry if there is one, or else a blank record, so the panel and the entry
// page can also describe a king not yet owned.
ItemPtr KingUI::ShownKing() const {
  const ItemPtr owned = UserItemData_Utility::GetItem(kingId);
  return owned ? owned : KingPanel::BlankKing(kingId);
}

void KingUI::RendererFresh() {
  FreshKingList();
  kingId = UserKingData_Utility::GetGroupKing();
  // Has to be read before the fallback below fills kingId, after which an empty throne could no
  // longer be told apart.
  view->m_cUnlock->SetIndex(kingId.empty());
  // Relies on FreshKingList having just run and on the list holding at least one king, as at(0)
  // throws on an empty one.
  if (kingId.empty()) kingId = kingList.at(0);
  ShowArmyBonus();
  KingPanel::upperRenderer(*view, *ShownKing(), portrait);

  const int now = GameKnowledgeData::allCombatValue;
  // Storing the new value at once makes each change show a single time: after 1200 to 1350, the
  // next redraw compares 1350 with itself.
  const int before = std::exchange(oldAllCombatValue, now);
  if (now != before) UICommon_Utility::ShowCombatEffectUI(uiName, now, before, /*mode=*/1, view->m_combat->Y());
}

void KingUI::FreshKingList() {
  kingList = UnitLooks::OwnedFirst(UserKingData_Utility::GetUnlockKingList(), UserKingData_Utility::GetLockKingList());
  view->m_kingList->SetItemCount(Count(kingList));
}

void KingUI::ShowArmyBonus() {
  const std::string best = UserKingData_Utility::AllBuffKingEntryAtkKingID();
  // Without a best king, the head of the king on show takes its place.
  view->m_maxAddKingHead->SetUrl(UnitLooks::KingHead(best.empty() ? kingId : best));
  FillKingBonus(*view->m_attAtk, "Atk", UserKingData_Utility::AllBuffKingEntryAtk());
  FillKingBonus(*view->m_attHp, "Hp", UserKingData_Utility::AllBuffKingEntryHp());
}

void KingUI::OpenKing(int index) {
  // Copied, since RendererFresh below replaces kingList while the id may still be needed.
  const std::string id = kingList.at(index);
  // Cleared before the redraw, so the card loses its new mark at once.
  UserItemData_Utility::SetClearNewHeroID(id);
  UICommon_Utility::ShowKingDetailsUI(id);
  RendererFresh();
  PlaySound(SoundAssetsEnum::Click);
}

int KingUI::GuideSideByKing(std::string_view id) {
  const int index = IndexOf(kingList, id);
  if (index >= 0) view->m_kingList->ScrollToView(index);
  return index;
}
