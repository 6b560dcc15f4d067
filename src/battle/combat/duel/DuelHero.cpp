/*
 * Builds the duel's hero from the OnoComponent singleton and keeps its form in step with star.
 * There, star is the form asked for and nowStar the form last built, and a difference between them
 * calls for a change. A living hero is not altered in place: BuildHero makes a new entity and
 * records it in heroid, and the old one is destroyed once its state has been carried over.
 * FixedUpdate does this during a bout, while EnterRing builds from the health kept in duel.hp.
 * CreatHero, EnterRing and FullHealth need the singleton to exist.
 */
#include "battle/combat/duel/DuelHero.h"

#include "battle/board/Pieces.h"
#include "battle/combat/BuffKit.h"
#include "battle/combat/stats/EntryUtility.h"
#include "config/tables/stages/HolidayLevelData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "kernel/Debuger.h"
#include "kernel/ResPath.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "views/UI_HpBar.h"

namespace {

constexpr int kNormalStar = 1;
constexpr float kSuperFormHeal = 0.2f;
constexpr std::string_view kUpgradeBarredFromDuel = "1000125";
constexpr std::string_view kChargingHero = "10007";
constexpr std::string_view kDecoyHero = "10005";

// Replaces the board's list instead of adding to it, because every change of form comes through
// here again. BuildHero calls it before it creates the hero.
void GiveUnlockedUpgrades(const OnoComponent& duel, FormationComponent& board) {
  auto upgrades = UserHeroData_Utility::GetWillGetRougeList(duel.chooseHeroID, duel.herolevel, duel.GetRare());
  const auto barred = std::ranges::find(upgrades, kUpgradeBarredFromDuel, &RogueChooseData::id);
  if (barred != upgrades.end()) upgrades.erase(barred);
  board.hasChooseList.clear();
  for (const RogueChooseData& upgrade : upgrades)
    board.hasChooseList.push_back(std::make_shared<RogueChooseData>(upgrade));
}

void HeadForMiddleGate(EcsEntity& hero) {
  AIComponent& ai = *hero.Get<AIComponent>();
  ai.toGateIndex = 1;
  ai.inCityTargetPos = {0, 0, -4};
  ai.moveOutCity = true;
  ++hero.Get<UnitComponent>()->ghost;
  FRigidComponent& body = *hero.Get<FRigidComponent>();
  body.useSceneLimit = false;
  body.useCollider = true;
  body.radiusScale = 0.4f;
}

// Without a row in the duel's table the hero keeps its unscaled values.
void ScaleForDuel(UnitComponent& unit, const OnoComponent& duel) {
  const Ptr<const HolidayLevelData> row = DuelHero::Table().GetHero(duel.getCreatID());
  if (!row) return;
  // Assigned from right to left: a baseHp of 1000 with HpScale 1.5 becomes 1500, and maxHp and hp
  // take the same value, so the hero starts at full health.
  unit.hp = unit.maxHp = unit.baseHp *= row->HpScale;
  unit.atk = unit.baseAtk *= row->AtkScale;
}

void DressForDuel(EcsEntity& hero, const OnoComponent& duel) {
  UnitComponent& unit = *hero.Get<UnitComponent>();
  unit.star = duel.star;
  // Both skin levels are stored whatever the form, but only the one that fits star picks the skin
  // below.
  unit.spSkinLevel = UserHeroData_Utility::GetHeroUltimateChanges(duel.chooseHeroID, duel.GetRare());
  unit.normalSkinLevel = UserHeroData_Utility::GetHeroNormalChanges(duel.chooseHeroID, duel.herolevel);
  const bool isSuper = duel.star == OnoComponent::kSuperStar;
  if (!isSuper) Debuger::Log("normalSkinLevel:" + ToText(unit.normalSkinLevel));
  hero.Get<AnimatorComponent>()->SetSkin("Hero" + ToText(isSuper ? unit.spSkinLevel : unit.normalSkinLevel));
  DuelHero::ShowLevelOnBar(hero);
}

/// Upgrades become buffs only in a recalculation, which would otherwise wait for the next step.
Ptr<BuffBase> UpgradeBuffNow(Ptr<EcsEntity> hero, std::string_view buffName) {
  EntryUtility::RecalUnitEntry(hero);
  return BuffUtility::GetBuff(hero, buffName);
}

Ptr<EcsEntity> BuildHero(OnoComponent& duel, Vec3 pos) {
  const Ptr<EcsEntity> board = GameCore::World()->GetSingleCompoentEntity<FormationComponent>();
  GiveUnlockedUpgrades(duel, *board->Get<FormationComponent>());
  UnitOrder order;
  order.id = duel.getCreatID();
  order.pos = pos;
  order.level = duel.herolevel;
  order.rare = duel.GetRare();
  order.parentid = board->id;
  const Ptr<EcsEntity> hero = GameEnetityFactory::CreatHero(order);
  // Leaves before heroid and nowStar are touched, so after a failed creation SwapFormIfDue still
  // finds the change due and tries again.
  if (!hero) return nullptr;

  HeadForMiddleGate(*hero);
  ScaleForDuel(*UnitOf(hero), duel);
  DressForDuel(*hero, duel);
  hero->Get<UnitCtrlComponent>()->deadDestroy = false;
  duel.heroid = hero->id;
  // Marks the change as done. Anyone who needs to know whether the form has changed must compare
  // the stars before this.
  duel.nowStar = duel.star;
  return hero;
}

// Copies the health of the moment, so both callers run it after hp has its final value.
void TellDecoyTheHealth(Ptr<EcsEntity> hero, const OnoComponent& duel) {
  if (duel.chooseHeroID != kDecoyHero) return;
  if (const Ptr<BuffBase> decoy = UpgradeBuffNow(hero, "Woodenhead")) decoy->t5 = UnitOf(hero)->hp;
}

/// For a form that has changed between bouts: the share of health stays, and the super form heals.
void CarryHealthIntoForm(Ptr<EcsEntity> hero, OnoComponent& duel) {
  const bool isSuper = duel.star == OnoComponent::kSuperStar;
  const float full = DuelHero::FullHealth(duel.getCreatID());
  // Divides by the full health of the form being left, which is the plain ID on the way into the
  // super form and the suffixed one on the way back. With 1000 and 1500 as full health, 600
  // becomes 900, and the heal of 300 makes it 1200; on the way back 1200 becomes 800, with no
  // heal.
  duel.hp = duel.hp * full / DuelHero::FullHealth(isSuper ? duel.chooseHeroID : duel.chooseHeroID + kTopFormSuffix);
  if (!isSuper) return;
  duel.hp = std::min(duel.hp + full * kSuperFormHeal, full);
  GameEnetityFactory::CreatFollowEffect(PrefabName::Base_MyEffect_CommonHitEffect_RareSuperEffect, hero);
}

void EnterSuperForm(EcsEntity& hero, const EcsEntity& old, OnoComponent& duel) {
  UnitComponent& unit = *hero.Get<UnitComponent>();
  const UnitComponent& before = *old.Get<UnitComponent>();
  // The new entity takes over the old one's action, facing and clip, so that the change does not
  // break off what the hero was doing.
  unit.isActing = before.isActing;
  unit.dir = before.dir;
  unit.banDirCtrl = before.banDirCtrl;
  hero.Get<AnimatorComponent>()->nowClip = old.Get<AnimatorComponent>()->nowClip;
  // The heal is a share of maxHp, not of the health left: 900 of 1500 becomes 1200. It must follow
  // the scaling in SwapFormIfDue, which would otherwise overwrite it.
  unit.hp = std::min(unit.hp + unit.maxHp * kSuperFormHeal, unit.maxHp);
  duel.hp = unit.hp;
  duel.maxhp = unit.maxHp;
  GameEnetityFactory::CreatFollowEffect(PrefabName::Base_MyEffect_CommonHitEffect_RareSuperEffect, &hero);
}

/// Waits while there is no living hero to swap.
void SwapFormIfDue(OnoComponent& duel) {
  // Fetched first, because CreatHero below points heroid at the new entity.
  const Ptr<EcsEntity> old = GameCore::World()->GetEntityByID(duel.heroid);
  const Ptr<UnitComponent> before = UnitOf(old);
  if (duel.star == duel.nowStar || !before) return;
  const Ptr<EcsEntity> hero = DuelHero::CreatHero(PosOf(old));
  if (!hero) return;

  UnitComponent& unit = *UnitOf(hero);
  // Keeps the share of health: 600 of 1000 becomes 900 of 1500. If the old maxHp is 0, the new
  // hero stays at the full health it was built with.
  if (before->maxHp > 0) unit.hp = unit.maxHp / before->maxHp * before->hp;
  if (duel.star == OnoComponent::kSuperStar) EnterSuperForm(*hero, *old, duel);
  TellDecoyTheHealth(hero, duel);
  // Destroyed last, since position, health and pose are read from it, and since it has to stay
  // when no new hero could be made.
  old->Destory();
}

}  // namespace

namespace DuelHero {

bool IsSecondHoliday() {
  return UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault() == "Holiday2OpenRule";
}

const DuelTable& Table() {
  if (IsSecondHoliday()) return Holiday2LevelDataHandler::Instance();
  return HolidayLevelDataHandler::Instance();
}

std::string Portrait(const OnoComponent& duel, int star, int level) {
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(duel.chooseHeroID);
  if (!hero) return {};
  // The level counts for the normal form alone; the super form goes by the duel's rarity.
  const int form = star == OnoComponent::kSuperStar
                       ? UserHeroData_Utility::GetHeroUltimateChanges(hero->ID, duel.GetRare())
                       : UserHeroData_Utility::GetHeroNormalChanges(hero->ID, level);
  return ResPath::GetItem_HeroUnit(hero->IconRes, form);
}

Ptr<EcsEntity> CreatHero(Vec3 pos) {
  OnoComponent& duel = *GameCore::World()->GetSingleCompoent<OnoComponent>();
  const Ptr<EcsEntity> hero = BuildHero(duel, pos);
  if (!hero) return nullptr;
  // The buff exists only once the upgrades are recalculated, hence UpgradeBuffNow. For other
  // heroes, or without the buff, nothing is tuned.
  if (const Ptr<BuffBase> rush = duel.chooseHeroID == kChargingHero ? UpgradeBuffNow(hero, "RushCurve") : nullptr) {
    rush->t3 = 1;
    rush->t5 = 0.8f;
  }
  return hero;
}

void EnterRing(Vec3 pos) {
  OnoComponent& duel = *GameCore::World()->GetSingleCompoent<OnoComponent>();
  // Must be read before BuildHero, which sets nowStar to star and so hides the change.
  const bool hasChangedForm = duel.star != duel.nowStar;
  const Ptr<EcsEntity> hero = BuildHero(duel, pos);
  if (hasChangedForm) CarryHealthIntoForm(hero, duel);
  // Replaces the full health that ScaleForDuel has just given.
  UnitOf(hero)->hp = duel.hp;
  TellDecoyTheHealth(hero, duel);
}

float FullHealth(std::string_view formId) {
  const OnoComponent& duel = *GameCore::World()->GetSingleCompoent<OnoComponent>();
  // Applies the same HpScale as ScaleForDuel. The form must have a row in the duel's table, as the
  // result is dereferenced unchecked.
  return UserHeroData_Utility::GetHeroHp(formId, 1, duel.herolevel, duel.GetRare()) * Table().GetHero(formId)->HpScale;
}

void ShowLevelOnBar(const EcsEntity& fighter) {
  const Ptr<UI_HpBar> bar = fighter.Get<HudComponent>()->hpBar;
  if (!bar) return;
  bar->m_hideHp->SetIndex(0);
  bar->m_showLv->SetIndex(1);
  bar->m_lvtext->SetText(ToText(fighter.Get<UnitComponent>()->level));
}

void FixedUpdate() {
  const Ptr<OnoComponent> duel = GameCore::World()->GetSingleCompoent<OnoComponent>();
  if (!duel) return;
  if (duel->star == OnoComponent::kSuperStar) {
    SwapFormIfDue(*duel);
    if (duel->powerTime <= 0) duel->star = kNormalStar;
  }
  // Tested afresh, not as an else, so a super form whose powerTime has run out is swapped back in
  // this same step.
  if (duel->star == kNormalStar) SwapFormIfDue(*duel);
}

bool isCanStarUp() {
  const Ptr<OnoComponent> duel = GameCore::World()->GetSingleCompoent<OnoComponent>();
  const Ptr<EcsEntity> hero = duel ? GameCore::World()->GetEntityByID(duel->heroid) : nullptr;
  // A hero entity that cannot be found gives true, while one without a UnitComponent gives false.
  return !hero || (UnitOf(hero) && !UnitOf(hero)->isWillDead);
}

}  // namespace DuelHero
