/*
 * Lets the player put skills of activated castle skins into three slots. One list serves two
 * purposes: without a selected slot it shows the slots themselves, and with one it shows the skins
 * that fit there. selectSlot decides between them, so a change to it is followed by RendererFresh,
 * which redraws the buttons and the list together. Equipping a skin writes the save, then
 * refreshes the surrounding screens and this page.
 */
#include "ui/screens/profile/castle/SkinCastleSkillUI.h"

#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"
#include "ui/screens/profile/castle/CastleTabUI.h"
#include "views/UI_SkinCastleSkillUI.h"
#include "views/UI_SkinCastleUI_Btn_skillItem.h"

REGISTER_SCREEN(SkinCastleSkillUI);

namespace {

using namespace UserCastleData_Utility;

// The values are passed to m_c_type as page indexes, so their order must match the view.
enum SkillSlotPage { kSlotLocked, kSlotEmpty, kSlotFilled };

const std::string& SkinInSlot(int slot) { return UserDoc().castle.skillSkinList.at(slot); }
std::string SkillIconOf(std::string_view skinId) {
  // An empty slot has no skin to look up, so it gets an empty icon address.
  return skinId.empty() ? "" : GetCastleSkinIcon(CastleSkinDataHandler::Instance().Get(skinId));
}
std::string SlotUnlockText(int slot) {
  return Lz().GetTextByParam("Common_032", {ToText(GetCastleSkillUnlockLevel(slot))});
}

SkillSlotPage PageOfSlot(int slot) {
  // The lock is checked first, so a locked slot shows as locked whatever is stored in it.
  if (!IsCastleSkillSlotUnlock(slot)) return kSlotLocked;
  return SkinInSlot(slot).empty() ? kSlotEmpty : kSlotFilled;
}

/// The activated skins that are in no other slot.
std::vector<std::string> SkinsForSlot(int slot) {
  std::vector<std::string> ids;
  for (const Ptr<const CastleSkinData> skin : CastleSkinDataHandler::Instance().GetDatas()) {
    // The slot's own skin stays in the list so that it can be marked as equipped. If slot 0 holds
    // A and slot 1 holds B, the list for slot 0 has A and the unplaced active skins, but not B.
    const int taken = IndexOf(UserDoc().castle.skillSkinList, skin->ID);
    if (IsCastleSkinActive(skin->ID) && (taken < 0 || taken == slot)) ids.push_back(skin->ID);
  }
  return ids;
}

void ShowSkillOf(UI_SkinCastleUI_Btn_skillItem& cell, std::string_view skinId) {
  cell.m_com_skill->m_load_icon->SetUrl(SkillIconOf(skinId));
  cell.m_text_info->SetText(skinId.empty() ? "" : GetCastleSkinEntryInfo(skinId));
}

}  // namespace

void SkinCastleSkillUI::OnLoad() {
  // Must run before the first redraw, which reads an entry of skillSkinList for each slot through
  // at().
  EnsureCastleSkinData();
  selectSlot = kNoSlot;
  for (int slot = 0; slot < kSkillSlotCount; ++slot) OnClick(SlotButton(slot), [this, slot] { SelectSlot(slot); });
  RendererFresh();
}

void SkinCastleSkillUI::SelectSlot(int slot) {
  // Both the slot buttons and the list's slot cells come through here, so this one check keeps a
  // locked slot from being selected.
  if (!IsCastleSkillSlotUnlock(slot)) return;
  selectSlot = slot;
  RendererFresh();
}

void SkinCastleSkillUI::RendererFresh() {
  for (int slot = 0; slot < kSkillSlotCount; ++slot) {
    UI_SkinCastleUI_skinBtn_6& button = *SlotButton(slot);
    button.m_c_ing->SetIndex(slot == selectSlot);
    button.m_c_type->SetIndex(PageOfSlot(slot));
    button.m_redCom->SetVisible(RedDotData_Utility::CastleSkinSkillSlotRedPoint(slot));
    button.m_text_skillIndex->SetText(ToText(slot + 1));
    button.m_text_unlockLv->SetText(SlotUnlockText(slot));
    button.m_load_icon->SetUrl(SkillIconOf(SkinInSlot(slot)));
  }

  // Without a selected slot this result goes unused, since the list then shows the slots.
  const std::vector<std::string> skins = SkinsForSlot(selectSlot);
  view->m_list->SetRenderer<UI_SkinCastleUI_Btn_skillItem>(
      [this, skins](int index, Ptr<UI_SkinCastleUI_Btn_skillItem> cell) {
        // The mode is read when a cell is drawn, while the skins are a copy from this refresh. The
        // item count below follows the same choice, which keeps the index within the skins.
        selectSlot == kNoSlot ? RenderSlotStateItem(*cell, index) : RenderSkillItem(*cell, skins.at(index));
      });
  view->m_list->SetItemCount(selectSlot == kNoSlot ? kSkillSlotCount : Count(skins));
  // The empty notice is for a selected slot that no skin fits; the list of slots is not empty.
  view->m_c_isNull->SetIndex(selectSlot != kNoSlot && skins.empty());
}

void SkinCastleSkillUI::RenderSlotStateItem(UI_SkinCastleUI_Btn_skillItem& cell, int slot) {
  cell.m_c_ShowTag->SetIndex(1);
  cell.m_c_ing->SetIndex(0);
  cell.m_c_type->SetIndex(PageOfSlot(slot));
  cell.m_text_tagIndex->SetText(ToText(slot + 1));
  cell.m_text_unlockTip->SetText(
      Lz().GetTextByParam("HolidayAdventureUI_12", {ToText(GetCastleSkillUnlockLevel(slot))}));
  ShowSkillOf(cell, SkinInSlot(slot));
  // Cells serve both lists, so the click is set on each render to match what the cell now shows.
  cell.onClick.Set(whileLoaded, [this, slot] { SelectSlot(slot); });
}

void SkinCastleSkillUI::RenderSkillItem(UI_SkinCastleUI_Btn_skillItem& cell, const std::string& skinId) {
  cell.m_c_ShowTag->SetIndex(0);
  // Needs a selected slot, because SkinInSlot reads the list at that index.
  cell.m_c_ing->SetIndex(skinId == SkinInSlot(selectSlot));
  cell.m_c_type->SetIndex(kSlotFilled);
  ShowSkillOf(cell, skinId);
  // The id is captured by value, since the redraw at the end replaces the renderer that holds the
  // original. selectSlot is read at the click, so the skin goes into the slot selected at that
  // moment.
  cell.onClick.Set(whileLoaded, [this, skinId] {
    EquipCastleSkinSkill(selectSlot, skinId);
    CastleTabUI::RefreshAround();
    RendererFresh();
  });
}

Ptr<UI_SkinCastleUI_skinBtn_6> SkinCastleSkillUI::SlotButton(int slot) const {
  // Slots run from 0 to 2; at() throws for anything else.
  return std::array{view->m_btn_skill1, view->m_btn_skill2, view->m_btn_skill3}.at(slot);
}
