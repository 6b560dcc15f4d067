// The effect texts of UserFunGearData_Utility.h.
#include <array>
#include <span>

#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/inventory/Inventory.h"

namespace UserFunGearData_Utility {
namespace {

/// The argument that keeps a gear's own base value.
constexpr float kOwnValue = -1;
/// The first three figures can fall as well as grow, and are what a magic gear shares out.
constexpr size_t kMainFigures = 3;

/// One placeholder's value, and what the next level adds to it.
struct Figure {
  float value, growth;
};

float CutToOneDecimal(float value) { return ToInt(value * 10) / 10.0f; }

// Replaces each value by its percentage of the sum, and each growth by the change of that
// percentage at the next level. Values 50, 30, 20 with growths 10, 0, 0 give the first a share of
// 50 and a next share of 60 / 110, about 54.5, so its growth reads 4.5. The second falls from 30
// to about 27.3 although it does not grow itself. The sums are divisors and must not be zero.
void TurnIntoShares(std::span<Figure> figures) {
  float total = 0, totalGrowth = 0;
  // The sums have to be complete before the next loop, which overwrites the figures they are made
  // from.
  for (const Figure& figure : figures) {
    total += figure.value;
    totalGrowth += figure.growth;
  }
  for (Figure& figure : figures) {
    const float share = figure.value / total * 100;
    const float nextShare = (figure.value + figure.growth) / (total + totalGrowth) * 100;
    figure = {CutToOneDecimal(share), CutToOneDecimal(nextShare - share)};
  }
}

// Starts from the gear's table values, puts in the overrides, adds the growth of the levels
// gained, and last turns a magic gear's main figures into shares.
std::array<Figure, 4> FiguresOf(const FunGearData& gear, const std::array<float, 4>& overrides) {
  const ItemPtr owned = UserItemData_Utility::GetItem(gear.ID);
  const bool isAtOwnLevel = std::ranges::all_of(overrides, [](float value) { return value == kOwnValue; });
  // Level 1 is the base, so a gear at level 4 has gained 3 levels. A gear that is not owned shows
  // its base values. A single override switches the level growth off for all four figures, since
  // the caller then supplies the values to show.
  const int levelsGained = owned && isAtOwnLevel ? owned->level - 1 : 0;
  const bool isMagic = gear.Fun == "MagicGears";

  std::array<Figure, 4> figures = {
      {{gear.F1, gear.F1Up}, {gear.F2, gear.F2Up}, {gear.F3, gear.F3Up}, {gear.F4, gear.F4Up}}};
  for (size_t i = 0; i < figures.size(); ++i) {
    if (overrides[i] != kOwnValue) figures[i].value = overrides[i];
    // A magic gear's fourth figure keeps its base value here, though its growth stays in the
    // figure for the hint.
    if (!isMagic || i < kMainFigures) figures[i].value += figures[i].growth * levelsGained;
  }
  // Runs after the levels are added, so the shares describe the grown values. The fourth figure
  // takes no part.
  if (isMagic) TurnIntoShares(std::span(figures).first(kMainFigures));
  return figures;
}

/// Without the float's noise: a value grown by 0.1 three times must not read "1.3000001".
std::string FigureText(float value) { return ToDecimals(value, 4); }

// Zero growth gives no hint, and a loss gives one only if the caller asks for it. The plus is
// written by hand because a positive number prints without a sign, while a negative one brings its
// own minus.
std::string GrowthHint(float growth, std::string_view unit, bool showsLoss) {
  if (growth > 0) return fmt::format("[color=#5BE478](+{}{})[/color]", FigureText(growth), unit);
  if (growth < 0 && showsLoss) return fmt::format("[color=#F24949]({}{})[/color]", FigureText(growth), unit);
  return {};
}

}  // namespace

// Fills the placeholders [F1] to [F4] of the gear's localized text. An unknown gear id gives an
// empty text. An argument of -1 means "use the gear's own value", so -1 itself cannot be shown as
// an override.
std::string GetFunGearsInfo(std::string_view funGearId, bool isShowLvUpInfo, float cF1, float cF2, float cF3,
                            float cF4) {
  const Ptr<const FunGearData> gear = FunGearDataHandler::Instance().Get(funGearId);
  if (!gear) return {};

  std::string text = Lz().GetText_FunGear_Info(funGearId);
  const std::array<Figure, 4> figures = FiguresOf(*gear, {cF1, cF2, cF3, cF4});
  for (size_t i = 0; i < figures.size(); ++i) {
    // "%" must come first. The plain "[F1]" is also part of "[F1]%", and replacing it first would
    // put the hint before the percent sign: "5(+1)%" instead of "5%(+1%)".
    for (const std::string unit : {"%", ""}) {
      std::string shown = FigureText(figures[i].value) + unit;
      // A loss is shown just for the first three figures, and there only where the text writes
      // them as a percentage.
      if (isShowLvUpInfo) shown += GrowthHint(figures[i].growth, unit, i < kMainFigures && !unit.empty());
      text = ReplaceAll(text, fmt::format("[F{}]{}", i + 1, unit), shown);
    }
  }
  return text;
}

// Removes the coloured passages whole, words included, not merely their tags: with "#FF0000"
// listed, "a[color=#FF0000]b[/color]c" becomes "ac". A colour has to match the text's spelling
// exactly. The text is taken by value, so the caller's string stays as it was.
std::string RemoveColorText(std::string richText, const std::vector<std::string>& colorHexs) {
  constexpr std::string_view kClosing = "[/color]";
  for (const std::string& color : colorHexs) {
    const std::string opening = "[color=" + color + "]";
    for (size_t start = 0; (start = richText.find(opening, start)) != std::string::npos;) {
      // Takes the first closing tag after the opening one, so nested colours are not paired up. An
      // opening tag without a closing one is left in place and ends the search for that colour.
      const size_t end = richText.find(kClosing, start);
      if (end == std::string::npos) break;
      // The search position stays put after the erase, because the text behind the passage has
      // moved up to it.
      richText.erase(start, end + kClosing.size() - start);
    }
  }
  return richText;
}

}  // namespace UserFunGearData_Utility
