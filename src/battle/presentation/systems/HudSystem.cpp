/*
 * Adding a hud component to an entity creates its bars as children of the screen that Init opens,
 * and removing it disposes them. In between, each Update projects the followed node's world
 * position onto the UI, moves the bars there and refreshes what they show. Combat talks to this
 * system through lists on HudComponent: numbers queued there are turned into flying texts once and
 * then cleared. Commanders take a shorter path of their own, with one bar and no numbers.
 */
#include "battle/presentation/systems/HudSystem.h"

#include "battle/combat/gates/ManpowerSystem.h"
#include "battle/presentation/scene/Markers.h"
#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/CommanderHudComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "kernel/ui/UI_Utility.h"
#include "ui/screens/battle/hud/HudUI.h"
#include "views/UI_CommanderBar.h"
#include "views/UI_HpBar.h"
#include "views/UI_HudUI.h"
#include "views/UI_MpCdBar.h"

REGISTER_SYSTEM(HudSystem);

namespace {

enum HpBarKind { kUnitBar, kBossBar, kWallBar };

constexpr Vec2 kCooldownBarOffset{0, 20};
constexpr int kHealScatter = 20;
constexpr int kMostPips = 5;

/// Has a unit's or a commander's bars follow its node, or the point that the node names for them.
template <class Hud>
bool FindBarAnchor(const EcsEntity& entity, Hud& hud) {
  const Ptr<Render3DComponent> render = entity.Get<Render3DComponent>();
  // The node must exist by the time the hud component is added, as nothing here looks for it
  // again. On false no bar is made, and the update loops pass over the hud.
  if (!render || !render->sp) return false;
  const Ptr<HudPoint> point = render->sp->Get<HudPoint>();
  hud.followTarget = point ? point->target : render->sp;
  // The named point is already the right place, so an offset measured from the feet would be
  // counted twice.
  if (point) hud.offset = Vec3(0);
  return true;
}

template <class Hud>
Vec2 BarPosition(const Hud& hud) {
  return UI_Utility::GetWorldPosToUIPos(hud.followTarget->WorldPosition() + hud.offset);
}

template <class Bar, class Hud>
Ptr<Bar> AddBar(const HudUI& screen, const Hud& hud, bool visible) {
  const Ptr<Bar> bar = Bar::CreateInstance();
  screen.view->AddChild(bar);
  bar->SetPosition(BarPosition(hud));
  bar->SetVisible(visible);
  return bar;
}

void DisposeBar(Ptr<ui::Widget> bar) {
  if (bar) bar->Dispose();
}

/// The lobby shows the castle's own HP; the wall starts a battle with the bonuses of the king, the stars, the stickers
/// and the skins on top, and its bar names what they add.
std::string WallBonusText(float wallHp, int castleHp) {
  if (castleHp <= 0) return {};
  // A wall of 1200 over a castle of 1000 gives 20; equal values give 0 and so no text. The check
  // above keeps a missing castle HP from being a divisor.
  const int percent = RoundToInt((wallHp / static_cast<float>(castleHp) - 1) * 100);
  return percent > 0 ? Lz().GetTextByParam("InGameUI_038", {ToText(percent)}) : std::string();
}

void RefreshHealth(HudComponent& hud, int castleHp) {
  // Fills and texts are touched only when one of the two values has moved since the last refresh,
  // as this runs for each bar on each frame.
  if (hud.nowHp == hud.oldHp && hud.maxHp == hud.oldMaxHp) return;
  hud.oldHp = hud.nowHp;
  hud.oldMaxHp = hud.maxHp;
  const UI_HpBar& bar = *hud.hpBar;
  // All the colours get the same fill, so it is right whichever of them the bar type shows. Health
  // above the maximum counts as full.
  for (const Ref<ui::Image>& fill : {bar.m_blueHp, bar.m_redHp, bar.m_bossHp, bar.m_greenHp})
    fill->SetFillAmount(Clamp01(hud.nowHp / hud.maxHp));
  // Rounding up shows 0.2 as 1, so a unit with a little health left does not read as 0. Anything
  // below zero reads as 0.
  bar.m_hpText->SetText(ToText(std::max<int64_t>(0, ToInt64(std::ceil(hud.nowHp)))));
  if (hud.wall) bar.m_bonusText->SetText(WallBonusText(hud.maxHp, castleHp));
}

/// A unit that waits for manpower stands faint beneath the gears, but its bars lie over the whole board, and the units
/// that wait on one gear stand close together: their bars are fainter still, so that the gears show through a stack.
void FadeWhileWaiting(const EcsEntity& entity, const HudComponent& hud) {
  constexpr float kWaitingBarAlpha = 0.25f;
  const float alpha = WaitsUnderBubble(entity) ? kWaitingBarAlpha : 1;
  hud.hpBar->SetAlpha(alpha);
  hud.mpCdBar->SetAlpha(alpha);
}

// The hit lists run in parallel: entry 2 of subHp belongs with entry 2 of isCritList, dir and the
// rest. They must be filled and cleared together, or ShowNumbers would pair a hit with another
// hit's details.
void ClearNumbers(HudComponent& hud) {
  hud.subHp.clear();
  hud.isCritList.clear();
  hud.isRestraintList.clear();
  hud.isKingList.clear();
  hud.dmgNatureList.clear();
  hud.dir.clear();
  hud.subSPos.clear();
  hud.addHp.clear();
}

}  // namespace

std::vector<std::string> HudSystem::FreshAddEffect(const EcsEntity& entity) {
  const Ptr<UnitComponent> unit = entity.Get<UnitComponent>();
  if (!unit) return {};
  std::vector<std::string> effects;
  // An entry counts if it holds the text anywhere, and the order of the entries is kept.
  std::ranges::copy_if(unit->entrys, std::back_inserter(effects),
                       [](const std::string& entry) { return Contains(entry, "AddEffect_"); });
  return effects;
}

void HudSystem::Init() {
  group.Init<HudComponent>(world);
  commanders.Init<CommanderHudComponent>(world);
  ui = ShowUI<HudUI>();
  // The flag is static and outlives the system, so without this a ban would carry over from the
  // last battle.
  banAll = false;
}

void HudSystem::Destroy() {
  if (ui) ui->Hide();
}

void HudSystem::Update() {
  DealHudUpdate();
  DealCommanderUpdate();
}

void HudSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  // A component that is neither kind of hud falls through both casts and is ignored.
  if (const Ptr<HudComponent> hud = component->As<HudComponent>()) return CreateBars(*entity, *hud);
  const Ptr<CommanderHudComponent> commander = component->As<CommanderHudComponent>();
  if (!commander || !FindBarAnchor(*entity, *commander)) return;
  commander->hpBar = AddBar<UI_CommanderBar>(*ui, *commander, true);
  commander->hpBar->m_team->SetIndex(commander->team);
}

void HudSystem::CreateBars(const EcsEntity& entity, HudComponent& hud) {
  if (!FindBarAnchor(entity, hud)) return;
  // Both bars start hidden. DealHudUpdate shows the health bar once its conditions hold; this
  // system does not show the cooldown bar itself.
  hud.hpBar = AddBar<UI_HpBar>(*ui, hud, false);
  hud.mpCdBar = AddBar<UI_MpCdBar>(*ui, hud, false);

  const UI_HpBar& bar = *hud.hpBar;
  bar.m_team->SetIndex(hud.team);
  // The wall is tested first, so a hud marked as both wall and boss gets the wall's bar.
  bar.m_hpType->SetIndex(hud.wall ? kWallBar : hud.boss ? kBossBar : kUnitBar);
  if (hud.wall || hud.boss) hud.hpBar->SetSortingOrder(HudUI::kLeadBarOrder);
  if (GameSettings().useHud) return;
  bar.m_hideHp->SetIndex(hud.boss || hud.wall ? 0 : 1);
  // With useHud off, only a wall keeps its number.
  bar.m_hpText->SetVisible(hud.wall);
}

void HudSystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  if (const Ptr<HudComponent> hud = component->As<HudComponent>()) {
    // A hud whose anchor was not found has no bars, which DisposeBar accepts.
    DisposeBar(hud->hpBar);
    DisposeBar(hud->mpCdBar);
  } else if (const Ptr<CommanderHudComponent> commander = component->As<CommanderHudComponent>()) {
    DisposeBar(commander->hpBar);
  }
}

void HudSystem::DealHudUpdate() {
  const Ptr<FormationComponent> board = world->GetSingleCompoent<FormationComponent>();
  // Without a board the castle HP is 0, which leaves the wall's bonus text empty.
  const int castleHp = board ? board->hp : 0;
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    HudComponent& hud = *entity->Get<HudComponent>();
    const Ptr<Render3DComponent> render = entity->Get<Render3DComponent>();
    if (render && hud.followTarget && hud.hpBar.IsAlive()) {
      const Vec2 position = BarPosition(hud);
      hud.hpBar->SetPosition(position);
      // Three switches must agree: the hud's own ban, the visibility of the unit's node, and
      // banAll, which covers every unit.
      hud.hpBar->SetVisible(!hud.ban && render->render && !banAll);
      FadeWhileWaiting(*entity, hud);
      hud.mpCdBar->SetPosition(position + kCooldownBarOffset);
      RefreshHealth(hud, castleHp);
      const Ptr<TeamComponent> team = entity->Get<TeamComponent>();
      // The hud's own ban silences the numbers too, whereas banAll hides the health bars and lets
      // the numbers fly.
      if (!hud.ban) ShowNumbers(hud, team ? team->teamId : 0);
    }
    hud.flashAddEffect = false;
    // This also runs for huds that were banned or had nothing to follow; otherwise their queues
    // would grow and burst out together later.
    ClearNumbers(hud);
  }
}

void HudSystem::ShowNumbers(const HudComponent& hud, int team) {
  const auto above = [&hud](Vec3 place) {
    // Numbers start halfway up the combined offset: with an offset of 2 and a flyOffset of 1 in
    // height, they appear 1.5 above the place.
    return UI_Utility::GetWorldPosToUIPos(place + (hud.offset + hud.flyOffset) / 2.0f);
  };
  for (int hit = 0; hit < Count(hud.subHp); ++hit) {
    // A hit may bring its own place. If isSendPos is off or the list is too short for this hit,
    // the followed node's position serves instead.
    const Vec3 place =
        hud.isSendPos && HasIndex(hud.subSPos, hit) ? hud.subSPos[hit] : hud.followTarget->WorldPosition();
    // The hit's direction on the ground, x and z, becomes a direction on the screen. Its length is
    // dropped, so a harder push does not drift further.
    const Vec2 drift = Normalized(Vec2(hud.dir.at(hit).x, hud.dir.at(hit).z));
    // Damage is rounded down for show, so 12.9 flies up as 12. The at() calls throw if a parallel
    // list is shorter than subHp.
    ui->AddSubHp(above(place), std::floor(hud.subHp[hit]), drift, hud.isCritList.at(hit), hud.isRestraintList.at(hit),
                 hud.isKingList.at(hit), hud.dmgNatureList.at(hit), team);
  }
  for (const float heal : hud.addHp) {
    // Heals carry no direction, so each is shifted sideways at random to keep several in one frame
    // from covering each other.
    const Vec2 scatter(Random::Range(-kHealScatter, kHealScatter), 0);
    ui->AddAddHp(above(hud.followTarget->WorldPosition()) + scatter, std::floor(heal));
  }
}

void HudSystem::DealCommanderUpdate() {
  for (const Ptr<EcsEntity> entity : commanders.GetEntitys()) {
    const CommanderHudComponent& hud = *entity->Get<CommanderHudComponent>();
    if (!hud.followTarget || !hud.hpBar.IsAlive()) continue;
    hud.hpBar->SetPosition(BarPosition(hud));
    hud.hpBar->SetVisible(!hud.ban);
    // The index is the number of pips: 3 HP gives 3, 7 gives 5 and -1 gives 0.
    hud.hpBar->m_HpValue->SetIndex(Clamp(hud.hp, 0, kMostPips));
  }
}
