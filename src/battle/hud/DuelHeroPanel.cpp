/*
 * Draws the duel hero's state and lets the shown experience trail the real one. RefreshFight moves
 * that experience a little each frame, and when it crosses a level it raises the hero's health and
 * asks for a new card through flags in OnoInGameUIComponent. RefreshCard consumes those flags, so
 * it shows a level only after RefreshFight has granted it. ShowRoleInfo stands apart from both and
 * fills the description of one form of the hero.
 */
#include "battle/hud/DuelHeroPanel.h"

#include "battle/combat/duel/DuelHero.h"
#include "config/tables/stages/HolidayLevelData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/OnoInGameUIComponent.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/InfoPanel.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/HeroGrowth.h"
#include "ui/screens/battle/duel/InGameOnoMainUI.h"
#include "views/UI_FskillInfo.h"
#include "views/UI_HpBar.h"
#include "views/UI_InGameOnoMainUI.h"
#include "views/UI_onoEnergyBar.h"

namespace DuelHeroPanel {
namespace {

// The values are page numbers, set on both the panel and its energy bar, so their order has to
// match the pages there.
enum Charge { kCharging, kCharged, kInSuperForm };
// A gain of 500 takes 2.5 seconds to appear in full.
constexpr float kShownExpPerSecond = 200;
constexpr float kSecondRedrawDelay = 0.5f;

// Uses the plain hero health when the duel table has no row for this id.
float DuelHealth(const std::string& id, int level, int rare) {
  const Ptr<const HolidayLevelData> row = DuelHero::Table().GetHero(id);
  return UserHeroData_Utility::GetHeroHp(id, 1, level, rare) * (row ? row->HpScale : 1);
}

void ShowHealth(UI_OnoHeroInfoCom& panel, const OnoComponent& duel) {
  // A hero with 0.4 health left reads as 1, since 0 would look dead. At zero or below it reads 0.
  const float shown = duel.hp > 0 ? std::max(duel.hp, 1.0f) : 0;
  panel.m_hpBar->SetFillAmount(shown / duel.maxhp);
  panel.m_hpText->SetText(fmt::format("{}/{}", ToInt(shown), ToInt(duel.maxhp)));
}

void ShowCharge(UI_OnoHeroInfoCom& panel, const OnoComponent& duel, int energy) {
  UI_onoEnergyBar& bar = *panel.m_energyBar;
  const bool isSuper = duel.star == OnoComponent::kSuperStar;
  if (isSuper) {
    // In the super form the bar runs backwards as a timer: 6 of 12 seconds left fill half of it.
    ShowEnergyShare(bar, duel.powerTime / duel.maxPowerTime);
    bar.m_energyText->SetText(ToText(ToInt(duel.powerTime)) + "s");
  } else {
    ShowEnergy(bar, energy, duel.maxEnergy);
  }

  const Charge charge = isSuper ? kInSuperForm : energy >= duel.maxEnergy ? kCharged : kCharging;
  panel.m_state->SetIndex(charge);
  bar.m_state->SetIndex(charge);
}

void ShowChangeButtons(UI_OnoHeroInfoCom& panel, const OnoComponent& duel) {
  const bool canChange = DuelHero::isCanStarUp() && !duel.isOver;
  panel.m_changeBtn->SetVisible(canChange);
  panel.m_changeByGemBtn->SetVisible(canChange);
  panel.m_changeByVideoBtn->SetVisible(canChange);
  // Page 1 while at least one coupon is held, otherwise page 0.
  panel.m_changeByVideoBtn->m_isNoVideo->SetIndex(UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) > 0);
}

// Draws the current value first and moves it afterwards, so a step becomes visible in the next
// frame.
void AdvanceExperience(UI_OnoHeroInfoCom& panel, OnoInGameUIComponent& hud, int arrived) {
  const DuelTable& table = DuelHero::Table();
  const int from = table.LevelNeedExp(hud.nowHeroLv);
  const int to = table.LevelNeedExp(hud.nowHeroLv + 1);
  // With level bounds of 100 and 300, an experience of 150 fills a quarter of the bar, while the
  // text gives the running total, "150/300".
  panel.m_ExpBar->SetFillAmount((hud.nowExp - static_cast<float>(from)) / static_cast<float>(to - from));
  panel.m_ExpText->SetText(fmt::format("{}/{}", ToInt(hud.nowExp), to));

  const float goal = static_cast<float>(std::max(arrived, 0));
  hud.nowExp = MoveTowards(hud.nowExp, goal, kShownExpPerSecond * MyTime::deltaTime());
  // The level follows the shown experience and not the real one, so it is granted when the bar
  // gets there.
  hud.nowHeroLv = table.ExpToLv(ToInt(hud.nowExp));
}

// Runs when the shown level differs from oldHeroLv, and brings the two together so that the next
// frame does not apply it again. Only a rise asks for the level-up effect, but any change redraws
// the card.
void ApplyNewLevel(OnoInGameUIComponent& hud, OnoComponent& duel) {
  const int level = hud.nowHeroLv;
  if (level > std::exchange(hud.oldHeroLv, level)) hud.showLvUp = true;
  hud.flashCard = true;

  const std::string id = duel.getCreatID();
  // What this level adds over the one below, each taken at its own rarity.
  const float gain = DuelHealth(id, level, duel.GetRare(level)) - DuelHealth(id, level - 1, duel.GetRare(level - 1));
  duel.maxhp = DuelHealth(id, level, duel.GetRare());
  // Adds the gain instead of healing: at 400 of 1000 health, a gain of 100 makes it 500 and leaves
  // the wounds. maxhp must be updated first, as it is the limit here.
  duel.hp = std::min(duel.hp + gain, duel.maxhp);

  const Ptr<HudComponent> bars = GameCore::World()->Get<HudComponent>(duel.heroid);
  if (bars && bars->hpBar) bars->hpBar->m_lvtext->SetText(ToText(level));
}

// The card shows the form the hero is in now, while the two icons show the super form in either
// case.
void DrawPortraits(UI_OnoHeroInfoCom& panel, const OnoComponent& duel, int level) {
  const std::string superForm = DuelHero::Portrait(duel, OnoComponent::kSuperStar, level);
  panel.m_HeroCard->m_icon->SetUrl(DuelHero::Portrait(duel, duel.star, level));
  panel.m_icon->SetUrl(superForm);
  panel.m_icon2->SetUrl(superForm);
}

void ListDuelSkills(UI_FormationInfo& panel, const OnoComponent& duel) {
  constexpr int kAllUnlockedLevel = 50;
  constexpr int kAllUnlockedRarity = 5;
  constexpr std::array kUnlockLevels{10, 25};
  constexpr std::string_view kHeroWithBarredSkill = "10001";

  // Asks for the skills at a fixed high level and rarity, whatever the hero has reached. The locks
  // are then drawn below from the duel's own level.
  auto skills = UI_MainGUtility::SetHeroSkillRogueText(duel.chooseHeroID, {}, kAllUnlockedLevel, kAllUnlockedRarity);
  if (duel.chooseHeroID == kHeroWithBarredSkill && HasIndex(skills.texts, 1)) {
    // Texts and ids are matched by index, so both lose the same entry. Later skills move up and
    // take the unlock level of their new place.
    skills.texts.erase(skills.texts.begin() + 1);
    skills.ids.erase(skills.ids.begin() + 1);
  }
  InfoPanel::ShowSkills(panel, skills, [](std::string_view) { return std::string_view(); });
  for (int index = 0; index < Count(skills.texts); ++index) {
    UI_FskillInfo& row = *Cast<UI_FskillInfo>(panel.m_skillLis->CellOf(index));
    // At level 12 the first skill is open (10) and the second locked (25). From the third on the
    // bound is 0, so they are not locked.
    const int unlockLevel = HasIndex(kUnlockLevels, index) ? kUnlockLevels[index] : 0;
    row.m_islock->SetIndex(duel.herolevel < unlockLevel);
    row.m_lockText->SetText(Lz().GetTextByParam("HolidayAdventureUI_12", {ToText(unlockLevel)}));
  }
}

// The general figures are written first, then attack and health are replaced by the duel's scaled
// ones. Without a row in the duel table the general figures stay.
void ShowDuelFigures(UI_FormationInfo& panel, const std::string& id, const OnoComponent& duel) {
  InfoPanel::ShowHeroFigures(panel, id, duel.herolevel, duel.GetRare());
  const Ptr<const HolidayLevelData> row = DuelHero::Table().GetHero(id);
  if (!row) return;
  const float attack = UserHeroData_Utility::GetHeroAtk(id, 1, duel.herolevel, duel.GetRare());
  panel.m_atk->SetText(ToText(RoundToInt(row->AtkScale * attack)));
  panel.m_hp->SetText(ToText(RoundToInt(DuelHealth(id, duel.herolevel, duel.GetRare()))));
}

}  // namespace

// The order matters: the level is compared after the experience has moved. Health is drawn before
// that, so the health a new level brings appears in the next frame.
void RefreshFight(OnoInGameUIComponent& hud, OnoComponent& duel) {
  UI_OnoHeroInfoCom& panel = *hud.ui->view->m_heroState;
  ShowHealth(panel, duel);
  ShowCharge(panel, duel, hud.ui->enegyEffect.GetTotalCount(duel.nowEnergy));
  AdvanceExperience(panel, hud, hud.ui->expEffect.GetTotalCount(duel.exp));
  if (hud.nowHeroLv != hud.oldHeroLv) ApplyNewLevel(hud, duel);
  ShowChangeButtons(panel, duel);
}

void RefreshCard(OnoInGameUIComponent& hud, const OnoComponent& duel) {
  UI_OnoHeroInfoCom& panel = *hud.ui->view->m_heroState;
  if (std::exchange(hud.flashCard, false)) {
    if (const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(duel.chooseHeroID))
      panel.m_HeroCard->m_quality->SetIndex(hero->rare);
    panel.m_HeroCard->m_lvText->SetText(ToText(hud.nowHeroLv));
    DrawPortraits(panel, duel, hud.nowHeroLv);
    // Schedules a second drawing of the portraits half a second later. A new request restarts the
    // wait.
    hud.flashCardWaitTime = kSecondRedrawDelay;
    if (std::exchange(hud.showLvUp, false)) {
      panel.m_HeroCard->m_t0->Play();
      PlaySound(SoundAssetsEnum::LevelUp);
    }
  }
  // Zero or less means that no second drawing is pending.
  if (hud.flashCardWaitTime <= 0) return;
  hud.flashCardWaitTime -= MyTime::deltaTime();
  if (hud.flashCardWaitTime <= 0) DrawPortraits(panel, duel, hud.nowHeroLv);
}

void ShowRoleInfo(UI_InGameOnoMainUI& view, const OnoComponent& duel, int star) {
  // The super form has a hero row of its own, with "-4" after the id: "10001" becomes "10001-4".
  // Without such a row the view is left untouched.
  const std::string id = duel.chooseHeroID + (star == OnoComponent::kSuperStar ? "-4" : "");
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(id);
  if (!hero) return;

  view.m_isShowHeroInfo->SetIndex(1);
  UI_FormationInfo& panel = *view.m_heroInfo;
  panel.m_isShowCoin->SetIndex(1);
  panel.m_speedCom->SetVisible(false);
  panel.m_kzgroup->SetVisible(false);
  panel.m_gearIcon->SetUrl(ResPath::GetItem_Common("Gear_" + ToText(star)));
  panel.m_icon->SetUrl(DuelHero::Portrait(duel, star, duel.herolevel));
  panel.m_info->SetText(Lz().GetText_Hero_Info(id));
  InfoPanel::ShowHeroTitle(panel, *hero, duel.herolevel);
  InfoPanel::ShowCounteredClass(panel, hero->Restraint);
  ShowDuelFigures(panel, id, duel);
  // Lists by chooseHeroID and not by the id above, so both forms show the same skills.
  ListDuelSkills(panel, duel);
}

void ShowEnergyShare(UI_onoEnergyBar& bar, float share) {
  constexpr float kFullWidth = 202;  // The bar's width in its layout.
  // A share of 0.5 gives a width of 101, and one above 1 stays at 202.
  bar.m_energyBar->SetWidth(Clamp01(share) * kFullWidth);
}

void ShowEnergy(UI_onoEnergyBar& bar, int energy, int maxEnergy) {
  // Divides as floats, since whole numbers would give 0 until the bar is full. With 130 of 100 the
  // bar is full and the text reads "100/100".
  ShowEnergyShare(bar, static_cast<float>(energy) / static_cast<float>(maxEnergy));
  bar.m_energyText->SetText(fmt::format("{}/{}", std::min(energy, maxEnergy), maxEnergy));
}

}  // namespace DuelHeroPanel
