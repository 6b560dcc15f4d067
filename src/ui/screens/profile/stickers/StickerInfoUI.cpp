/*
 * Shows one sticker series with its progress and completion reward. SetShowInfo stores the series
 * id, and RefreshShowInfo draws everything from it, so other screens can ask for a redraw without
 * knowing the series. Drawing also clears the series' "new" marks, and both that and a claim make
 * the album screen redraw.
 */
#include "ui/screens/profile/stickers/StickerInfoUI.h"

#include "config/tables/lottery/StickerData.h"
#include "config/tables/text/LocalizationData.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/NewMarkers.h"
#include "playerdata/inventory/RewardKeys.h"
#include "ui/screens/profile/stickers/StickerCards.h"
#include "ui/screens/profile/stickers/StickerUI.h"
#include "views/UI_StickerInfoUI.h"
#include "views/UI_Sticker_com_reward.h"

REGISTER_SCREEN(StickerInfoUI);

void StickerInfoUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_close);
  OnClick(view->m_btn_reward, [this] { OnClickReward(); });
  view->m_title->SetText(Lz().GetText("StickerUI_007"));
  view->m_txt_Exit->SetText(Lz().GetText("Common_016"));
  PlaySound(SoundAssetsEnum::Click);
}

void StickerInfoUI::SetShowInfo(std::string seriesId) {
  nowSeriesId = std::move(seriesId);
  RefreshShowInfo();
}

void StickerInfoUI::RefreshShowInfo() {
  // Other screens may call this before the screen has been opened or a series chosen.
  if (!view || nowSeriesId.empty()) return;
  const StickerDataHandler& album = StickerDataHandler::Instance();
  const Ptr<const StickerData> series = album.Get(nowSeriesId);
  // Series and single stickers are looked up in the same table, so a sticker's id would be found
  // too and has to be turned away here.
  if (!series || series->Type != "Series") return;

  const auto stickers = album.GetStickerListBySeries(nowSeriesId);
  StickerCards::ShowSeries(*view->m_com_hero, *series);
  StickerCards::ShowProgress(*view->m_bar3, *view->m_bar3->m_text_bar, album.GetSeriesUnlockedStickerCount(nowSeriesId),
                             std::ssize(stickers));
  RefreshReward();
  view->m_list->SetRenderer<UI_Sticker_com_reward>([stickers](int index, Ptr<UI_Sticker_com_reward> cell) {
    StickerCards::ShowTappable(cell, stickers[index]->ID);
  });
  view->m_list->SetItemCount(std::ssize(stickers));
  // Kept after the list is filled, because the cells read the "new" marks that this clears.
  ClearSeriesNewState();
}

void StickerInfoUI::RefreshReward() {
  // Indexed by the reward state, so the order must match the state values, and a further state
  // needs a caption here.
  constexpr std::string_view kCaptionOfState[] = {"FunGearUI_002", "Common_018", "VIPUI_015"};
  const StickerDataHandler& album = StickerDataHandler::Instance();
  const auto state = album.GetSeriesRewardState(nowSeriesId);
  view->m_c_reward->SetIndex(state);
  view->m_redCom->SetVisible(state == StickerDataHandler::kClaimable);
  view->m_text_reward->SetText(Lz().GetText(state == StickerDataHandler::kClaimed ? "StickerUI_009" : "StickerUI_008"));
  view->m_text_get->SetText(Lz().GetText(kCaptionOfState[state]));
  const std::vector<std::string> rewards = album.GetSeriesRewardList(nowSeriesId);
  // Only the first reward's amount is shown, taken after its last underscore: "Big_Item_20" gives
  // "20". With no reward or no underscore the text is empty.
  const bool hasAmount = !rewards.empty() && Contains(rewards.front(), "_");
  view->m_text_rewardCount->SetText(hasAmount ? AfterLast(rewards.front(), '_') : "");
}

void StickerInfoUI::ClearSeriesNewState() const {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  // Without new marks there is nothing to clear, and the album screen is spared a redraw.
  if (!album.HasNewStickerInSeries(nowSeriesId)) return;
  for (const auto& sticker : album.GetStickerListBySeries(nowSeriesId))
    UserItemData_Utility::SetClearNewStickerID(sticker->ID);
  GetUI<StickerUI>()->RefreshShowInfo();
}

void StickerInfoUI::OnClickReward() {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  // The button stays wired in every state, so taps before completion or after the claim end here.
  if (album.GetSeriesRewardState(nowSeriesId) != StickerDataHandler::kClaimable) return;
  if (const ItemList items = album.ClaimSeriesReward(nowSeriesId); !items.empty()) {
    // The lists hold pointers, so the copy is made before the inventory takes the items. The
    // pop-up then shows the amounts as claimed, whatever happens to the originals.
    const ItemList shown = UserItemData_Utility::CopyItemList(items);
    UserItemData_Utility::AddUserItemData(items);
    UICommon_Utility::ShowReward(shown);
  }
  // Both screens are redrawn even if the claim gave no items.
  GetUI<StickerUI>()->RefreshShowInfo();
  RefreshShowInfo();
}
