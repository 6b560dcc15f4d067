/*
 * Plays a timed sequence that ends in the unveiling of an upgrade. Each public entry method fills
 * the title, pictures and texts, and Begin stores the variant and the combat change for later.
 * Update then walks through the steps by their waits, and Unveil uses the stored variant to pick
 * the closing animation. OnLoad resets the step, the clock and the combat change, so an entry
 * method has to come after it. A click closes the screen once the last step has run.
 */
#include "ui/screens/heroes/growth/ShowSkinChangeUI.h"

#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/KingRareData.h"
#include "config/tables/upgrades/RogueData.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/profile/announcements/CombatEffectUI.h"
#include "views/UI_ShowSkinChangeUI.h"

REGISTER_SCREEN(ShowSkinChangeUI);

namespace {

// kOver is both the end state and the number of steps, so a new step goes before it and needs its
// own wait below.
enum PresentationStep { kAppear, kGather, kSparkle, kUnveil, kLinger, kInvite, kOver };
// Seconds to wait before the step of the same index. Added up, the steps come at about 0.5, 1, 2,
// 4, 5 and 7 seconds.
constexpr float kWaitBeforeStep[kOver] = {0.5f, 0.5f, 1, 2, 1, 2};
constexpr int kFirstUltimateForm = 4;

std::string_view FormTitle(int form) { return form < kFirstUltimateForm ? "HeroLvUpUI_007" : "HeroLvUpUI_008"; }

// Goes from a rarity to the form that the king has at it, since the picture is chosen by form.
std::string KingPictureAt(std::string_view id, int rare) {
  return UnitLooks::KingPicture(id, UserKingData_Utility::GetKingSkinChanges(id, rare));
}

template <class Panel>
void CountCombatChange(Panel& panel, int before, int now) {
  constexpr float kSeconds = 1.5f;
  constexpr float kDelay = 0.5f;
  // A value of 0 counts as nothing to show, so an upgrade that carries a default CombatChange
  // leaves the panel as it was.
  if (now == 0 || now == before) return;
  panel.SetVisible(true);
  panel.m_t1->Play();
  // Page 0 is a gain and page 1 a loss: 1200 to 1350 gives page 0 and "+150", the reverse gives
  // page 1 and "-150".
  panel.m_cAdd->SetIndex(now < before);
  panel.m_combatChange->SetText(fmt::format("{:+}", now - before));
  CombatEffectUI::PlayNumberChange(panel.m_combatValue, before, now, kSeconds, kDelay);
}

}  // namespace

void ShowSkinChangeUI::OnLoad() {
  step = kAppear;
  time = 0;
  combat = {};
  view->m_CloseBtn->onClick.Add(whileLoaded, [this] { DealClick(); });
  view->m_continueText->SetText(Lz().GetText("Common_005"));
  view->m_bar->m_combatAll->m_infoF1->SetText(Lz().GetText("CombatEffectUI_001"));
  view->m_bar->m_combatAlone->m_infoF1->SetText(Lz().GetText("CombatEffectUI_002"));
}

void ShowSkinChangeUI::LoadHero(const Upgrade& upgrade, int level) {
  // `level` has to be 2 or more. With 1 this would ask for form 0, which HeroPicture takes as the
  // form the hero has now.
  const std::string before = UnitLooks::HeroPicture(upgrade.id, level - 1);
  Begin(kHeroForm, upgrade, FormTitle(level), before, UnitLooks::HeroPicture(upgrade.id, level));
  view->m_bar->m_t3->SetUrl(before);  // The keepsake beside the new form.
  ShowEntries(upgrade.row);
}

void ShowSkinChangeUI::ShowSkill(const Upgrade& upgrade, int level) {
  const std::string picture = UnitLooks::HeroPicture(upgrade.id, level);
  // A skill changes no looks, so the same picture stands before and after the unveiling.
  Begin(kSkill, upgrade, "HeroLvUpUI_011", picture, picture);
  if (upgrade.row) view->m_bar->m_skillinfo->SetText(Lz().GetText_RogueData_Info(*upgrade.row));
}

void ShowSkinChangeUI::ShowEffectUp(const Upgrade& upgrade, int level) {
  const std::string picture = UnitLooks::HeroPicture(upgrade.id, level);
  Begin(kHeroEffect, upgrade, FormTitle(level), picture, picture);
  view->m_bar->m_Effectlinfo->SetText(Lz().GetText(level < kFirstUltimateForm ? "HeroLvUpUI_012" : "HeroLvUpUI_010"));
  ShowEntries(upgrade.row);
}

void ShowSkinChangeUI::ShowKingRareUp(const Upgrade& upgrade, int rare) {
  Begin(kKingStar, upgrade, "HeroLvUpUI_013", KingPictureAt(upgrade.id, rare - 1), KingPictureAt(upgrade.id, rare));
  ShowKingRarity(upgrade.row, rare);
}

void ShowSkinChangeUI::LoadKing(const Upgrade& upgrade, int skinLevel, int rare) {
  // The king stands in his first form; the form he leaves is the keepsake.
  const std::string first = UnitLooks::KingPicture(upgrade.id, 1);
  Begin(kKingForm, upgrade, "HeroLvUpUI_013", first, first);
  // As with heroes, `skinLevel` has to be 2 or more, because form 0 would mean the king's present
  // form.
  view->m_bar->m_t3->SetUrl(UnitLooks::KingPicture(upgrade.id, skinLevel - 1));
  ShowKingRarity(upgrade.row, rare);
}

void ShowSkinChangeUI::ShowKingLevelUp(const Upgrade& upgrade, int rare) {
  const std::string picture = KingPictureAt(upgrade.id, rare);
  Begin(kSkill, upgrade, "HeroLvUpUI_014", picture, picture);
  if (upgrade.row) view->m_bar->m_skillinfo->SetText(UserKingData_Utility::GetKingEntryInfo(upgrade.row));
}

void ShowSkinChangeUI::Begin(Variant variant, const Upgrade& upgrade, std::string_view titleKey,
                             std::string_view before, std::string_view after) {
  // The value is also the index into the animations in Unveil.
  type = variant;
  combat = upgrade.combat;
  view->m_tittle->SetText(Lz().GetText(titleKey));
  view->m_bar->m_t1->SetUrl(before);
  view->m_bar->m_t2->SetUrl(after);
}

void ShowSkinChangeUI::ShowEntries(Ptr<const RogueData> row) {
  // Without a row the text field stays untouched.
  if (!row) return;
  std::vector<std::string> lines = UserHeroData_Utility::GetCanShowEntry(row->ID);
  for (std::string& line : lines) line = Lz().GetText_EntryWithValue_Detail(line);
  view->m_bar->m_entryAdd->SetText(Join(lines, "\n"));
}

void ShowSkinChangeUI::ShowKingRarity(Ptr<const RogueData> row, int rare) {
  const auto capAt = [](int rarity) {
    return UnitLooks::LevelCapText(KingRareDataHandler::Instance().LevelCap(rarity));
  };
  UI_SkinChangeCom& bar = *view->m_bar;
  if (row) bar.m_Group6Info->SetText(UserKingData_Utility::GetKingEntryInfo(row));
  // Star pages count from 0, so a rise to rarity 3 sets pages 1 and 2, beside the level caps of
  // rarities 2 and 3. `rare` must be at least 2 for the first page to exist.
  bar.m_starCom1->m_c1->SetIndex(rare - 2);
  bar.m_starCom2->m_c1->SetIndex(rare - 1);
  bar.m_group5Info1->SetText(capAt(rare - 1));
  bar.m_group5Info2->SetText(capAt(rare));
}

void ShowSkinChangeUI::Update() {
  // One call can run several steps when a frame is long: at 0.6 seconds both kAppear and kGather
  // run, and kSparkle then waits. At kOver the loop has nothing left to do.
  for (; step < kOver; ++step) {
    time += MyTime::deltaTime();
    if (time <= kWaitBeforeStep[step]) return;
    time = 0;
    RunStep();
  }
}

void ShowSkinChangeUI::RunStep() {
  // kLinger has no case, as it is a pause between the unveiling and the invitation to continue.
  // The music stopped in kAppear stays off until DealClick resumes it.
  switch (step) {
    case kAppear: view->m_isShow->SetIndex(1); return AudioModule::Instance()->StopMusic();
    case kGather: view->m_bar->m_Ani0->Play(); return PlaySound(SoundAssetsEnum::EvolveStep1);
    case kSparkle:
      UnitLooks::ShowEffect(*view->m_bar->m_effectpoint, "UI_StarEffect", 0.5f);
      UnitLooks::ShowEffect(*view->m_bar->m_effectpoint2, "UI_ChangeEffect");
      return PlaySound(SoundAssetsEnum::UseSkill);
    case kUnveil: return Unveil();
    case kInvite: return view->m_continueText->SetVisible(true);
  }
}

void ShowSkinChangeUI::Unveil() {
  UI_SkinChangeCom& bar = *view->m_bar;
  // In the order of Variant, so kHeroForm plays m_Ani1 and kKingForm plays m_Ani5. A new variant
  // needs an entry here at the same place.
  const Ptr<ui::Transition> endings[] = {bar.m_Ani1, bar.m_Ani2, bar.m_Ani3, bar.m_Ani4, bar.m_Ani5};
  bar.m_Ani0->Stop();
  endings[type]->Play();
  CountCombatChange(*bar.m_combatAlone, combat.oldCombatValue, combat.nowCombatValue);
  // The formation's total is counted up just for a unit that takes part in it.
  if (combat.ShowAllCombatValue)
    CountCombatChange(*bar.m_combatAll, combat.oldCombatValueAll, combat.nowCombatValueAll);
  view->m_t1->Play();
  PlaySound(SoundAssetsEnum::EvolveStep2);
}

void ShowSkinChangeUI::DealClick() {
  // Clicks are ignored until kInvite has run, so the presentation can't be cut short and the music
  // resumes after it was stopped.
  if (step < kOver) return;
  Hide();
  AudioModule::Instance()->ContinueMusic();
}
