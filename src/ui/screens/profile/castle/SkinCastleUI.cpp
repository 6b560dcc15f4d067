/*
 * Shows the list of castle skins beside the details of one selected skin, and lets the player
 * activate, upgrade, wear or remove it and page through its wall forms. Two fields drive the page:
 * selectedId and showSkinIndex. The button handlers change these or the save and then redraw
 * everything through RendererFresh. Select also resets the form to the skin's default, while a
 * bare RendererFresh keeps the form being browsed. When CastleTabBgUI is shown, it receives the
 * same skin and form and plays the matching animation.
 */
#include "ui/screens/profile/castle/SkinCastleUI.h"

#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/profile/castle/CastleTabBgUI.h"
#include "ui/screens/profile/castle/CastleTabUI.h"
#include "views/UI_CastleTabBgUI.h"
#include "views/UI_SkinCastleUI.h"
#include "views/UI_SkinCastleUI_com1.h"

REGISTER_SCREEN(SkinCastleUI);

namespace {

using namespace UserCastleData_Utility;

// Forms count from 0, so this makes five of them, and index 4 is labelled "5/5".
constexpr int kLastWallForm = 4;

// The result of the lookup is dereferenced unchecked, so the id must be one from the table. The
// ids that reach selectedId come from FirstShownSkin or from a table row.
const CastleSkinData& SkinRow(std::string_view id) { return *CastleSkinDataHandler::Instance().Get(id); }
bool IsWorn(std::string_view id) { return UserDoc().castle.useSkinID == id; }

/// A skin that is not activated shows its finest form.
int GetDefaultShowSkinIndex(std::string_view id) {
  if (!IsCastleSkinActive(id)) return kLastWallForm;
  // A worn skin shows the form it is worn in, another active skin the highest open form. The clamp
  // keeps either index within 0 to 4.
  return Clamp(IsWorn(id) ? UserDoc().castle.useSkinIndex : GetCastleSkinFormMaxIndex(), 0, kLastWallForm);
}

/// A star that the table lists no value for shows a plain one.
std::string ValueAtStar(const std::vector<std::string>& field, int star, std::string_view fallback) {
  const std::vector<std::string> values = GetCastleSkinFieldList(field);
  // Stars index the list from 0: with values 10 and 20, star 1 gives "20" and star 2 gives the
  // fallback.
  return HasIndex(values, star) ? values[star] : std::string(fallback);
}

// Fills one panel for the given star. RendererFresh uses it for the present star and again for the
// next, so both panels stay alike. An empty entry is not looked up and leaves its text blank.
void FillSkinInfo(UI_skinCastleUI_com_info& info, const CastleSkinData& skin, int star) {
  const std::string entry = ValueAtStar(skin.Rogue, star, "");
  info.m_text_info->SetText(entry.empty() ? "" : GetCastleSkinEntryInfoByEntry(entry));
  info.m_text_add->SetText(Lz().GetText("CastleSkinUI_008") + "+" + ValueAtStar(skin.CastleHP, star, "0"));
  info.m_starUp->m_c_star->SetIndex(star);
  info.m_com_skillIcon->m_load_icon->SetUrl(GetCastleSkinIcon(&skin));
}

}  // namespace

void SkinCastleUI::OnLoad() {
  AllOnClick();
  // Select does the first drawing too, so selectedId is a valid table id before SkinRow needs it.
  Select(FirstShownSkin());
}

/// The page opens on the skin in use; without one, on the skin looked at last, or else on the first.
std::string SkinCastleUI::FirstShownSkin() const {
  const auto& skins = CastleSkinDataHandler::Instance();
  // The order is the priority. An id that is empty or not in the table is passed over.
  for (const std::string& id : {UserDoc().castle.useSkinID, selectedId}) {
    if (!id.empty() && skins.Find(id)) return id;
  }
  // Needs a table with at least one row.
  return skins.GetDatas().at(0)->ID;
}

void SkinCastleUI::AllOnClick() {
  // Activating and upgrading share Improve and differ only in the function that spends.
  OnClick(view->m_btn_active, [this] { Improve(ActiveCastleSkin); });
  OnClick(view->m_btn_upLv, [this] { Improve(UpCastleSkin); });
  OnClick(view->m_btn_use, [this] { Use(); });
  OnClick(view->m_btn_remove, [this] {
    RemoveCastleSkin();
    PlaySound(SoundAssetsEnum::Equip);
    // Not Select, which would throw away the form being browsed.
    RendererFresh();
  });
  OnClick(view->m_btn_tagLeft, [this] { BrowseForm(-1); });
  OnClick(view->m_btn_tagRight, [this] { BrowseForm(1); });
  OnClick(view->m_btn_tip, [this] { view->m_c_isShowTip->SetIndex(view->m_c_isShowTip->Index() == 0); });
}

void SkinCastleUI::Select(std::string_view skinId) {
  selectedId = std::string(skinId);
  // Any form browsed before is dropped here, even when the same skin is selected again.
  showSkinIndex = GetDefaultShowSkinIndex(selectedId);
  RendererFresh();
}

void SkinCastleUI::RendererFresh() {
  const auto skins = CastleSkinDataHandler::Instance().GetDatas();
  // The renderer holds its own copy of the row list, so it can still draw cells after this method
  // has returned.
  view->m_list->SetRenderer<UI_SkinCastleUI_com1>(
      [this, skins](int index, Ptr<UI_SkinCastleUI_com1> cell) { RenderSkinItem(*cell, *skins.at(index)); });
  view->m_list->SetItemCount(Count(skins));

  const CastleSkinData& skin = SkinRow(selectedId);
  const int star = GetCastleSkinStar(skin.ID);
  // A star below 0 means not activated, and such a skin gets no upgrade panel. With a maximum of
  // 5, stars 0 to 4 have a next star and 5 has none.
  const bool hasNextStar = star >= 0 && star < GetCastleSkinMaxStar(&skin);
  // A skin that is not activated is described with its values at star 0.
  FillSkinInfo(*view->m_text_info->m_com_now, skin, std::max(star, 0));
  view->m_text_info->m_c_upInfo->SetIndex(hasNextStar);
  if (hasNextStar) FillSkinInfo(*view->m_text_info->m_com_up, skin, star + 1);
  view->m_btn_upLv->SetVisible(hasNextStar);
  ShowButtons();
  ShowForm();
  CastleTabUI::RefreshAround();
}

void SkinCastleUI::RenderSkinItem(UI_SkinCastleUI_com1& cell, const CastleSkinData& skin) {
  cell.m_c_ing->SetIndex(skin.ID == selectedId);
  cell.m_c_unlock->SetIndex(IsCastleSkinActive(skin.ID));
  cell.m_text_name->SetText(Lz().GetText_CastleSkin_Name(skin.ID));
  cell.m_load_icon->SetUrl(GetCastleSkinIcon(&skin));
  cell.m_redCom->SetVisible(RedDotData_Utility::CastleSkinRedPoint(&skin));
  cell.m_redDot->SetVisible(RedDotData_Utility::CastleSkinUpRedPoint(&skin));
  cell.m_com_star->m_c_star->SetIndex(std::max(GetCastleSkinStar(skin.ID), 0));
  // The id is copied into the handler, because the row reference must not be relied on after this
  // call.
  cell.onClick.Set(whileLoaded, [this, id = skin.ID] { Select(id); });
}

void SkinCastleUI::ShowButtons() {
  const CastleSkinData& skin = SkinRow(selectedId);
  const int star = GetCastleSkinStar(skin.ID);
  // One price serves both buttons: at star -1 it is the need for star 0, at star 2 the need for
  // star 3.
  const std::string price =
      UnitLooks::HeldOfNeeded(GetCastleSkinCount(skin.ID), GetCastleSkinNeed(&skin, star + 1), {}, "#FF7B6B");
  // 0 is not activated, 1 is active but not worn, 2 is worn.
  view->m_c_btnType->SetIndex(star < 0 ? 0 : IsWorn(skin.ID) ? 2 : 1);
  view->m_btn_active->m_text_count->SetText(price);
  view->m_btn_active->m_redCom->SetVisible(CanActiveCastleSkin(&skin));
  view->m_btn_active->SetGrey(!CanActiveCastleSkin(&skin));  // Too few fragments: it stays locked.
  view->m_btn_upLv->m_text_count->SetText(price);
  view->m_btn_upLv->m_redCom->SetVisible(CanUpCastleSkin(&skin));
}

void SkinCastleUI::ShowForm() {
  // Forms up to the maximum are open: with a maximum of 2, forms 3 and 4 can be viewed but show
  // their unlock level and a grey use button.
  const bool isLocked = showSkinIndex > GetCastleSkinFormMaxIndex();
  const std::string unlockLevel = ToText(GetCastleSkinFormUnlockLevel(showSkinIndex));
  view->m_text_tagIndex->SetText(fmt::format("{}/{}", showSkinIndex + 1, kLastWallForm + 1));
  view->m_text_lv->SetText(Lz().GetTextByParam("HolidayAdventureUI_12", {unlockLevel}));
  view->m_text_lv->SetVisible(isLocked);
  view->m_btn_use->SetGrey(isLocked);
  view->m_load_CL->SetUrl(ResPath::GetBearing(selectedId, showSkinIndex));
  if (const Ptr<CastleTabBgUI> backdrop = ShownUI<CastleTabBgUI>()) backdrop->RendererFresh(selectedId, showSkinIndex);
}

// Spends through the given function. If that returns false, a tip is shown and the page stays as
// it is.
void SkinCastleUI::Improve(bool (*spend)(std::string_view)) {
  // Must be read before spending, since it decides afterwards between the activation and the
  // upgrade.
  const bool wasActive = IsCastleSkinActive(selectedId);
  if (!spend(selectedId))
    return UI_Utility::ShowTip(Lz().GetTextByParam("CastleSkinUI_009", {Lz().GetText_CastleSkin_Name(selectedId)}));

  PlaySound(SoundAssetsEnum::LevelUp);
  UserKingData_Utility::UpdateAllCombatValue();
  // A fresh activation goes through Select, because the page was showing form 4 as the default of
  // an inactive skin and now needs that of an active one. An upgrade keeps the form on view.
  wasActive ? RendererFresh() : Select(selectedId);
  if (const Ptr<CastleTabBgUI> backdrop = ShownUI<CastleTabBgUI>())
    (wasActive ? backdrop->view->m_y_upLv : backdrop->view->m_t_active)->Play();
}

void SkinCastleUI::Use() {
  // Refuses a locked form here as well, so wearing does not depend on the button's grey state.
  if (showSkinIndex > GetCastleSkinFormMaxIndex()) return;
  UseCastleSkin(selectedId, showSkinIndex);
  PlaySound(SoundAssetsEnum::Equip);
  Select(selectedId);
  if (const Ptr<CastleTabBgUI> backdrop = ShownUI<CastleTabBgUI>()) backdrop->view->m_t_use->Play();
}

/// The skin that is worn follows at once, as far as its forms are open.
void SkinCastleUI::BrowseForm(int step) {
  // Browsing stops at the ends and does not wrap: a step right from form 4 stays on 4.
  showSkinIndex = Clamp(showSkinIndex + step, 0, kLastWallForm);
  if (IsWorn(selectedId) && showSkinIndex <= GetCastleSkinFormMaxIndex()) UseCastleSkin(selectedId, showSkinIndex);
  // Select would undo the step by resetting the form.
  RendererFresh();
}
