/*
 * Draws the sticker cards, series cards and progress bars that several screens share, and plays
 * chains of scale tweens. Contents come from the sticker table, the player's album and the
 * inventory's marks, and go straight into the widgets passed in; nothing is kept here between
 * calls. ShowTappable builds on RefreshUI_Sticker_com, and ShowSeries on ShowProgress.
 */
#include "ui/screens/profile/stickers/StickerCards.h"

#include "config/tables/lottery/StickerData.h"
#include "config/tables/text/LocalizationData.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/NewMarkers.h"
#include "playerdata/inventory/RewardKeys.h"
#include "views/UI_StickerUI_Btn_hero1.h"
#include "views/UI_Sticker_com_reward.h"

namespace StickerCards {

std::string NewLabel() { return ResPath::GetText_Icon(Lz().GetText_Image_Icon("Common", "031")); }

void RefreshUI_Sticker_com(UI_Sticker_com1& com, const std::string& stickerId, std::optional<bool> showNew,
                           bool showConvert) {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  const Ptr<const StickerData> sticker = album.Get(stickerId);
  // An unknown id leaves the card untouched, so a reused cell keeps what it showed before.
  if (!sticker) return;
  com.m_load_icon->SetUrl(ResPath::GetSticker_Icon(stickerId));
  com.m_c_star->SetIndex(sticker->Star);
  com.m_c_unlock->SetIndex(!album.IsStickerUnlocked(stickerId));
  // With showConvert the mark is off, even if the sticker has no conversion. Otherwise a given
  // showNew wins over the inventory's mark.
  com.m_c_isNew->SetIndex(!showConvert && showNew.value_or(UserItemData_Utility::GetNewStickerID(stickerId)));
  com.m_load_new->SetUrl(NewLabel());
  com.m_c_showName->SetIndex(0);

  // The conversion is an item key and an amount: "Item_50" shows the name of Item and the text 50.
  // Without one, both texts are emptied so that a reused card shows no old amount.
  const bool isConverted = showConvert && !sticker->Conversion.empty();
  com.m_c_Convert->SetIndex(isConverted);
  com.m_text_coin->SetText(isConverted ? AfterFirst(sticker->Conversion, '_') : "");
  com.m_text_coinName->SetText(isConverted ? Lz().GetText_Item_Name(BeforeFirst(sticker->Conversion, '_')) : "");
}

void ShowTappable(Ptr<UI_Sticker_com_reward> cell, const std::string& stickerId, std::optional<bool> showNew) {
  RefreshUI_Sticker_com(*cell->m_com, stickerId, showNew);
  // A cell can be drawn again for another sticker. Without clearing, a tap would also run the
  // handlers of the earlier ones.
  cell->onClick.Clear();
  UI_Utility::OnClick(cell, cell, [cell, stickerId] {
    // The bubble is placed at the middle of the cell: a cell of 100 by 120 gives the local point
    // (50, 60), then turned into root coordinates.
    UICommon_Utility::ShowRewardInfo(cell->LocalToRoot(cell->Size() / 2.0f),
                                     UserItemData_Utility::CreatUserItemDataByKey("Sticker_" + stickerId + "_1"));
  });
}

void ShowSeries(UI_StickerUI_Btn_hero1& card, const StickerData& series) {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  // The cover's icon name is the series id with "00" added, so series "12" uses "1200".
  const std::string cover = ResPath::GetSticker_Icon(series.ID + "00");
  card.m_load_hero->SetUrl(cover);
  card.m_load_heroUnlockBG->SetUrl(cover);
  if (!series.ThemeColor.empty()) card.m_load_zhuti->SetUrl(ResPath::GetUIKit_Icon("Kuang" + series.ThemeColor));
  card.m_text_name->SetText(Lz().GetText_Sticker_Name(series.ID));
  ShowProgress(*card.m_bar, *card.m_text_bar, album.GetSeriesUnlockedStickerCount(series.ID),
               std::ssize(album.GetStickerListBySeries(series.ID)));
  card.m_c_unlcok->SetIndex(!album.IsSeriesFullyUnlocked(series.ID));
}

void ShowProgress(ui::ProgressBar& bar, ui::Widget& label, int done, int all) {
  // Keeps the bar's maximum above zero for an empty series, while the label still reads "0/0".
  bar.SetMax(std::max(all, 1));
  bar.SetValue(done);
  label.SetText(ToText(done) + "/" + ToText(all));
}

// Plays the first step and, when it completes, calls itself with the rest. Four steps thus make
// five calls, the last with an empty span, which runs onEnd.
void PlayScaleSteps(Ptr<ui::Widget> widget, std::span<const ScaleStep> steps, Action onEnd) {
  Tween::KillAll(widget);
  if (steps.empty()) {
    if (onEnd) onEnd();
    return;
  }
  const ScaleStep& step = steps.front();
  widget->TweenScale(step.scale, step.seconds).Easing(step.ease).OnComplete([=] {
    PlayScaleSteps(widget, steps.subspan(1), onEnd);
  });
}

}  // namespace StickerCards
