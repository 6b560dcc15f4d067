/*
 * Builds the short strings that screens share and writes some of them into text fields. Wording
 * comes from the text table by key, so most functions pick a key and fill in numbers. Rarities
 * arrive counted from 1 while the colour table counts from 0, and the related-colour helpers make
 * that shift. For timed events, one function counts days since the start, and another measures the
 * time to the end and passes it on to be split into units and coloured.
 */
#include "kernel/ui/common/CommonTexts.h"

#include <cmath>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameLogicalValue.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/MyMath.h"
#include "kernel/MyTime.h"
#include "playerdata/events/EventRecords.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/save/UserItemData.h"
#include "views/UI_CurrencyCom.h"

namespace UICommon_Utility {
namespace {

// Both units are cut, not rounded, and the second is written even when it is 0. 183,900 seconds
// are 2 days with 11,100 seconds over, so the text gives 2 days and 3 hours and drops the 5
// minutes. Below a minute only seconds are left.
std::string TwoLargestUnits(std::int64_t seconds) {
  const auto unit = [](std::int64_t amount, std::string_view wordKey) {
    return ToText(amount) + Lz().GetText(wordKey);
  };
  const auto hours = [&] { return unit(seconds % kSecondsPerDay / kSecondsPerHour, "Common_024"); };
  const auto minutes = [&] { return unit(seconds % kSecondsPerHour / kSecondsPerMinute, "Common_025"); };

  if (seconds >= kSecondsPerDay) return unit(seconds / kSecondsPerDay, "Common_036") + " " + hours();
  if (seconds >= kSecondsPerHour) return hours() + " " + minutes();
  const std::string rest = unit(seconds % kSecondsPerMinute, "Common_026");
  return seconds >= kSecondsPerMinute ? minutes() + " " + rest : rest;
}

}  // namespace

std::string LevelText(int level) { return Lz().GetTextByParam("Common_032", {ToText(level)}); }

std::string LevelOfCapText(std::string_view level, int cap) {
  return Lz().GetTextByParam("Common_038", {std::string(level), ToText(cap)});
}

// 0.125 becomes 125 thousandths, then 12.5 hundredths, which are raised to 13, so the text is
// "0.13/s".
std::string RateText(float perSecond) {
  // Cut to thousandths first, so that a rate such as 0.1 that floats hold a hair above stays 0.1.
  return ToText(std::ceil(std::trunc(perSecond * 1000) / 10) / 100) + "/s";
}

std::string FormatNumber(int num) {
  constexpr std::pair<int, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
  for (const auto& [size, suffix] : kUnits) {
    // Dividing as a double keeps the fraction: 15,480 is 15.48 thousands or 154.8 tenths, rounded
    // to 155 and written as 15.5K. Negative numbers reach no unit and are written in full.
    if (num >= size) return ToText(Round(static_cast<double>(num) / size * 10) / 10) + suffix;
  }
  return ToText(num);
}

void CurrencyComText(Ptr<UI_CurrencyCom> com, std::string_view text, bool isNoIcon) {
  (isNoIcon ? com->m_countText_One : com->m_countText)->SetText(text);
  (isNoIcon ? com->m_countText_outline_One : com->m_countText_outline)->SetText(text);
  (isNoIcon ? com->m_countText_red_One : com->m_countText_red)->SetText(text);
}

std::string ItemName(const UserItemData& item) {
  using namespace UserItemType;
  if (item.type == HeroRank) return Lz().GetText_Item_Name(item.type + "_" + ToText(item.rare));
  const std::string name = Lz().GetText_Item_Name(item.type);
  if (item.type == VIPCard || item.type == SVIPCard) {
    return Lz().Fill(name, {ToText(GameRuleDataHandler::Instance().VIPCardDay(item.rare))});
  }
  // Each rarity levels other heroes or kings.
  const std::string rarity = GetRareName(item.rare);
  // A rarity outside 1 to 5 has an empty name, and the splinter then keeps its plain name.
  const bool isRanked = item.type == HeroSplinter || item.type == KingSplinter;
  return isRanked && !rarity.empty() ? Lz().GetTextByParam("Common_040", {name, rarity}) : name;
}

std::string GetGearRareName(int rare) {
  constexpr int kFirstRarityText = 19;
  return Lz().GetText(fmt::format("Common_0{}", kFirstRarityText + rare - 1));
}

std::string GetRareName(int rare) {
  // The keys aren't consecutive: rarity 2 is Common_033, which moves Common_020 to rarity 3. Gear
  // keys run on without a gap, so there Common_020 is rarity 2.
  constexpr std::array kNameKeys{"Common_019", "Common_033", "Common_020", "Common_021", "Common_022"};
  return HasIndex(kNameKeys, rare - 1) ? Lz().GetText(kNameKeys[rare - 1]) : "";
}

std::string TextRareColor(int colorInd) {
  const bool exists = HasIndex(GameLogicalValue::rareTextColor, colorInd);
  if (!exists) Debuger::Warn("超出颜色索引：" + ToText(colorInd));
  return std::string(GameLogicalValue::rareTextColor[exists ? colorInd : 0]);
}

void UITextColorByRare(Ptr<ui::TextField> text, int selectColorInd) {
  text->SetColor(MyMath::HexToColor(TextRareColor(selectColorInd)));
}

// The inner call has one argument and so picks the header's overload, which turns the rarity into
// an index; the function doesn't call itself.
void HeroRelatedColorText(Ptr<ui::TextField> text, int showRare) {
  UITextColorByRare(text, HeroRelatedColorText(showRare));
}

void GearRelatedColorText(Ptr<ui::TextField> text, int showRare) {
  UITextColorByRare(text, GearRelatedColorText(showRare));
}

int GetTimeActivityOpenDays(std::string_view timeActivityType) {
  const std::string key = UserActivity_Utility::GetTimeActivityTableName(timeActivityType);
  const Ptr<const GameRuleData> rule = key.empty() ? nullptr : GameRuleDataHandler::Instance().GetByKey(key);
  if (!rule || !UserActivity_Utility::IsTimeActivityUnlock(timeActivityType)) return 0;

  // The first 24 hours are day 1: 90,000 seconds after the start make one whole day, plus 1, so
  // day 2. A date that doesn't parse gives 0, as does a start still ahead.
  const std::optional<std::int64_t> start = EventRecords::ParseRuleDate(rule->F5);
  const std::int64_t now = MyTime::SystemTime();
  return start && now >= *start ? Saturate((now - *start) / kSecondsPerDay + 1) : 0;
}

std::string BuildTimeActivityColorRemainingTimeString(std::int64_t remainingSeconds, float daily,
                                                      std::string_view normalColor1, std::string_view countDownColor2) {
  if (remainingSeconds < 1) return {};
  if (daily == 0) return TwoLargestUnits(remainingSeconds);
  // The division is in whole numbers, so part of a day doesn't count. With `daily` at 1, 100,000
  // seconds are 1 day and keep the normal colour, while 80,000 are 0 days and take the countdown
  // colour.
  const bool hasTime = static_cast<float>(remainingSeconds / kSecondsPerDay) >= daily;
  return fmt::format("[color={}]{}[/color]", hasTime ? normalColor1 : countDownColor2,
                     TwoLargestUnits(remainingSeconds));
}

std::string GetTimeActivityColorRemainingTimeString(std::int64_t endTime, float daily, std::string_view normalColor1,
                                                    std::string_view countDownColor2) {
  const std::int64_t now = MyTime::SystemTime();
  if (now <= 0 || now >= endTime) return {};
  return BuildTimeActivityColorRemainingTimeString(endTime - now, daily, normalColor1, countDownColor2);
}

}  // namespace UICommon_Utility
