/*
 * Shows the odds of one kind of pack as nested lists, a block for each theme and in it a cell for
 * each sticker. A tab or another screen picks the kind through SetShowInfo, and RefreshShowInfo
 * then fetches the odds of that pool and rebuilds the list. OnLoad only wires and labels, so
 * whoever opens the screen has to call SetShowInfo to fill it.
 */
#include "ui/screens/profile/stickers/StickerBuyInfoUI.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/text/LocalizationData.h"
#include "ui/screens/profile/stickers/StickerCards.h"
#include "ui/screens/profile/stickers/StickerPack.h"
#include "views/UI_StickerBuyInfoUI.h"
#include "views/UI_Sticker_com_sticker.h"
#include "views/UI_Sticker_com_stickerInfo.h"

REGISTER_SCREEN(StickerBuyInfoUI);

namespace {

void ShowThemeOdds(UI_Sticker_com_sticker& block, const StickerLotteryThemeProbabilityInfo& theme) {
  block.m_m_title->SetText(Lz().GetText_Sticker_Name(theme.ThemeId));
  block.m_text_PR->SetText(
      Lz().GetTextByParam("StickerUI_012", {StickerBuyInfoUI::FormatProbability(theme.Probability)}));
  // The renderer holds its own copy of the stickers, so it doesn't depend on `theme` still being
  // there when a cell is drawn.
  block.m_list_sticker->SetRenderer<UI_Sticker_com_stickerInfo>(
      [stickers = theme.StickerList](int index, Ptr<UI_Sticker_com_stickerInfo> cell) {
        StickerCards::RefreshUI_Sticker_com(*cell->m_com, stickers[index].StickerId, /*showNew=*/false);
        // Has to follow the shared card drawing, which sets this index from the player's album.
        // Here each sticker is shown as unlocked, owned or not.
        cell->m_com->m_c_unlock->SetIndex(0);
        cell->m_text_pr->SetText(StickerBuyInfoUI::FormatProbability(stickers[index].Probability));
      });
  block.m_list_sticker->SetItemCount(std::ssize(theme.StickerList));
  block.m_list_sticker->ResizeToFit();  // The block grows with it.
}

}  // namespace

// The value is taken as a percentage already: 0.5 becomes "0.5000%", not 50%. Negative values are
// shown as zero.
std::string StickerBuyInfoUI::FormatProbability(float probability) {
  return ToFixed(std::max(probability, 0.0f), 4) + "%";
}

void StickerBuyInfoUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_close);
  HideOnClick(view->m_btn_close2);
  for (int kind = 1; kind <= StickerPack::kKinds; ++kind) {
    OnClick(Tab(kind), [this, kind] { SetShowInfo(kind); });
    Tab(kind)->m_title->SetText(Lz().GetText_Item_Name(StickerPack::OfKind(kind).item));
  }
  view->m_title->SetText(Lz().GetText("StickerUI_011"));
  view->m_bottomInfo->SetText(Lz().GetText("Common_016"));
}

Ptr<UI_StickerInfoUI_Btn_1> StickerBuyInfoUI::Tab(int kind) const {
  // Kinds count from 1 and the array from 0. A kind without a tab makes at() throw, so a further
  // kind needs a further button here.
  return std::array{view->m_btn_tab1, view->m_btn_tab2, view->m_btn_tab3, view->m_btn_tab4}.at(kind - 1);
}

void StickerBuyInfoUI::SetShowInfo(int packIndex) {
  // Keeps Tab and OfKind within range: 0 becomes 1, and anything above the last kind becomes the
  // last.
  nowPackIndex = std::clamp(packIndex, 1, StickerPack::kKinds);
  RefreshShowInfo();
}

void StickerBuyInfoUI::RefreshShowInfo() {
  // The pack shop calls this after each successful draw, whether or not this screen is open, so
  // there may be no view to draw on.
  if (!view) return;
  for (int kind = 1; kind <= StickerPack::kKinds; ++kind) Tab(kind)->m_c_ing->SetIndex(kind == nowPackIndex);
  view->m_c_ingPos->SetIndex(nowPackIndex);
  const auto themes =
      LotteryDataHandler::Instance().GetStickerProbabilityInfoList(StickerPack::OfKind(nowPackIndex).pool);
  view->m_list->SetRenderer<UI_Sticker_com_sticker>(
      [themes](int index, Ptr<UI_Sticker_com_sticker> block) { ShowThemeOdds(*block, themes[index]); });
  view->m_list->SetItemCount(std::ssize(themes));
}
