/*
 * Draws a hero's six form cards and keeps the saved marks that make newly reached ones flash.
 * Marks are strings in one saved list shared by all heroes, each beginning with the hero's id. The
 * level-up and star-up screens add them, ShowPage looks them up by the level or star a form needs,
 * and an open page then clears those of its hero.
 */
#include "ui/screens/heroes/hero/HeroForms.h"

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/save/KeyValues.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "views/UI_HeroDSkinSlide.h"

namespace HeroForms {
namespace {

constexpr int kFormsPerLine = 3;

// Hero "12" at level 20 gives "12_level_20". IsMarkOf compares what stands before the first
// underscore, so hero ids must not contain one.
std::string MarkOf(std::string_view heroId, int value, bool isLevel) {
  return fmt::format("{}_{}_{}", heroId, isLevel ? "level" : "rare", value);
}

auto IsMarkOf(std::string_view heroId) {
  return [heroId](const std::string& mark) { return BeforeFirst(mark, '_') == heroId; };
}

/// `place` counts from 1 within the normal, or within the ultimate forms; `need` is a level or a star.
void FillFormCard(UI_HeroDSkinDis& card, const UserItemData& hero, bool isNormal, int place, int need) {
  const bool isReached = (isNormal ? hero.level : hero.rare) >= need;
  card.m_cNorSkin->SetIndex(!isNormal);
  card.m_cUnlock->SetIndex(!isReached);
  // Pictures are numbered through both kinds: normal forms use 1 to 3, ultimate forms 4 to 6.
  card.m_icon->SetUrl(UnitLooks::HeroPicture(hero.tableID, isNormal ? place : place + kFormsPerLine));
  card.m_info->SetText(isNormal
                           ? Lz().GetTextByParam(isReached ? "Common_032" : "HeroDetailUI_020", {ToText(need)})
                           : Lz().GetTextByParam(isReached ? "HeroDetailUI_018" : "HeroDetailUI_019", {ToText(place)}));
}

}  // namespace

void ShowPage(UI_HeroDSkinSlide& page, const UserItemData& hero, bool isOpen) {
  const Ptr<UI_HeroDSkinDis> cards[] = {page.m_heroSkin1, page.m_heroSkin2, page.m_heroSkin3,
                                        page.m_heroSkin4, page.m_heroSkin5, page.m_heroSkin6};
  const std::vector<int> levels = UserHeroData_Utility::GetHeroNormalChangesNeedLevel(hero.tableID);
  const std::vector<int> stars = UserHeroData_Utility::GetHeroUltimateChangesNeedRare(hero.tableID);
  const KVRecord marks = GetUserKVData(KVkeyType::HeroSkinRedPoint);
  for (int index = 0; index < 2 * kFormsPerLine; ++index) {
    const bool isNormal = index < kFormsPerLine;
    // Index 4 is the second ultimate form and takes stars[1]. Each table must list at least three
    // thresholds, or at() throws.
    const int need = (isNormal ? levels : stars).at(index % kFormsPerLine);
    FillFormCard(*cards[index], hero, isNormal, index % kFormsPerLine + 1, need);
    if (!isOpen || !Contains(marks->list, MarkOf(hero.tableID, need, isNormal))) continue;
    PlaySound(SoundAssetsEnum::LevelUp);
    cards[index]->m_ShowFlash->Play();
    // Ultimate forms sit in the second half of the page, so a marked one is scrolled into view.
    if (!isNormal) page.Scroll()->SetFraction(1, /*animated=*/true);
  }
  // Clearing waits until every card has been checked, and HasUnseen avoids opening the record for
  // editing when there is nothing to remove.
  if (isOpen && HasUnseen(hero.tableID)) ClearSkinRedPointData(hero.tableID);
}

void SetSkinRedPointData(std::string_view heroId, int value, bool isLevel) {
  // Adding the same mark twice leaves a single entry.
  AddUnique(EditUserKVData(KVkeyType::HeroSkinRedPoint)->list, MarkOf(heroId, value, isLevel));
}

void ClearSkinRedPointData(std::string_view heroId) {
  std::erase_if(EditUserKVData(KVkeyType::HeroSkinRedPoint)->list, IsMarkOf(heroId));
}

bool HasUnseen(std::string_view heroId) {
  return std::ranges::any_of(GetUserKVData(KVkeyType::HeroSkinRedPoint)->list, IsMarkOf(heroId));
}

}  // namespace HeroForms
