// Fills a card of the upgrade pop-up.
#include "battle/board/offers/RogueChooseUtility.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "views/UI_RuneItemBtn.h"

namespace {

// Info only decides whether there is a text at all; the words come from the localization under the
// row's id. The seven numbers then replace their marks in turn, so with F1 at 20 the mark "[F1]"
// becomes "20".
std::string DescribeUpgrade(const RogueData& row) {
  if (row.Info.empty()) return {};
  std::string text = Lz().GetText_Rogue_Info(row.ID);
  int number = 0;
  for (const float value : {row.F1, row.F2, row.F3, row.F4, row.F5, row.F6, row.F7})
    text = ReplaceAll(text, "[F" + ToText(++number) + "]", ToText(value));
  return text + '\n';
}

/// A gain in green, a loss in red; empty for a gain whose text has no place for a number.
std::string DescribeEntry(std::string_view fullEntry) {
  // What follows the bar is not shown. An entry "atk_15|x" whose detail reads "Attack+" gives the
  // label "Attack" and the value "15", and so "Attack+15".
  const std::string_view entry = BeforeFirst(fullEntry, '|');
  const std::string detail = Lz().GetText_Entry_Detail(BeforeFirst(entry, '_'));
  const std::string label(BeforeFirst(detail, '+'));
  const std::string value(BeforeFirst(AfterFirst(entry, '_'), '_'));
  // A loss carries its minus sign within the value, so none is added: "atk_-15" becomes
  // "Attack-15".
  if (Contains(entry, "-")) return UI_Utility::TextColorByString(label + value, "#CF522B");
  return Contains(detail, "+") ? UI_Utility::TextColorByString(label + '+' + value, "#4C8626") : "";
}

std::string DescribeEntries(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    const std::string line = DescribeEntry(entry);
    text += line;
    // Comparing addresses rather than texts finds the true last entry even when two entries read
    // the same.
    if (!line.empty() && &entry != &entries.back()) text += '\n';
  }
  return text;
}

}  // namespace

// An id without a row leaves the card as it was.
void RogueChooseUtility::FreshItem(const FormationComponent& board, Ptr<UI_RuneItemBtn> card,
                                   const RogueChooseData& choice) {
  constexpr int kStarWidth = 40;
  const Ptr<const RogueData> row = RogueDataHandler::Instance().Get(choice.id);
  if (!row) return;
  card->m_Rare->SetIndex(row->Rare);
  card->m_Star->SetIndex(row->MaxCount);
  // The bar widens by 40 for each time this upgrade was picked before, so two picks give 80, next
  // to the row's MaxCount set above.
  card->m_StarBar->SetWidth(static_cast<float>(kStarWidth * HasUpgradeCount(board, row->ID)));
  card->m_info->SetText(DescribeUpgrade(*row) + DescribeEntries(row->ExEntry));

  // The row's own icon wins over that of the hero it targets. If there is neither, the icon is not
  // touched.
  if (!row->IconRes.empty())
    card->m_icon->SetUrl(ResPath::GetItem_Hero(row->IconRes));
  else if (const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(row->Target))
    card->m_icon->SetUrl(ResPath::GetItem_Hero(hero->IconRes));
}
