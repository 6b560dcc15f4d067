// Short numbers, rarity names and colours, and the time that an event has left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

class UI_CurrencyCom;
struct UserItemData;
namespace ui {
class TextField;
}

namespace UICommon_Utility {

/// As in 999, 1.2K, 15.5M and 2.1B.
std::string FormatNumber(int num);
/// Writes a price into all of the widget's stacked text fields.
void CurrencyComText(Ptr<UI_CurrencyCom> com, std::string_view text, bool isNoIcon = false);

/// A rate per second as every screen writes it: raised to the next hundredth, as in "0.11/s", "0.5/s" and "2/s".
std::string RateText(float perSecond);

/// The name of an item of a kind that has no name of its own: a scroll or a seal says its rarity, a hero card of a
/// rarity names it, a VIP card its days.
std::string ItemName(const UserItemData& item);

/// A level as each language shortens it, as in "Lv.12".
std::string LevelText(int level);
/// A level and the most it can reach, as in "Lv.12/30". The level may carry markup.
std::string LevelOfCapText(std::string_view level, int cap);

/// Rarities count from 1; any other has no name.
std::string GetRareName(int rare);
/// Gears have rarity names of their own.
std::string GetGearRareName(int rare);
/// Colour indexes count from 0; a bad one warns and gives the first colour.
std::string TextRareColor(int colorInd);
void UITextColorByRare(Ptr<ui::TextField> text, int selectColorInd);
inline int HeroRelatedColorText(int showRare) { return showRare - 1; }
inline int GearRelatedColorText(int showRare) { return showRare - 1; }
void HeroRelatedColorText(Ptr<ui::TextField> text, int showRare);
void GearRelatedColorText(Ptr<ui::TextField> text, int showRare);

/// The day of a holiday event, from 1; 0 before its start or while it is locked.
int GetTimeActivityOpenDays(std::string_view timeActivityType);

/// The two largest units of a time span, as in "2d 5h"; empty once it is over. Unless `daily` is 0 the text is
/// coloured: in `normalColor1` while at least that many whole days remain, then in `countDownColor2`.
std::string BuildTimeActivityColorRemainingTimeString(std::int64_t remainingSeconds, float daily = 0,
                                                      std::string_view normalColor1 = {},
                                                      std::string_view countDownColor2 = {});
inline constexpr auto& GetTimeActivityColorRemainingTimeStringByRemainingSeconds =
    BuildTimeActivityColorRemainingTimeString;
/// The same for the time until `endTime`.
std::string GetTimeActivityColorRemainingTimeString(std::int64_t endTime, float daily = 0,
                                                    std::string_view normalColor1 = {},
                                                    std::string_view countDownColor2 = {});

}  // namespace UICommon_Utility
