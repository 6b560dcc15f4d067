// Buffs that heal, hearten, multiply or adorn units.
#include "battle/buffs/SkillKit.h"
#include "battle/presentation/scene/IconLoaders.h"

/// Heals its whole side nearby, walls and its carrier included, at intervals.
class Buff_HealRound : public BuffBase {
 public:
  static constexpr char BuffName[] = "HealRound";

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    // Time spent halted does not count towards the interval, because the clock is not reached
    // then.
    if (Skills::IsHalted(owner) || (sinceHeal += delta) < period) return;
    // What ran over is dropped: with a period of 1, a heal at 1.05 starts the next wait from 0.
    sinceHeal = 0;
    for (const Ptr<EcsEntity> unit : world->GetEntitys<UnitComponent, TeamComponent>()) {
      if (TeamOf(unit) == TeamOf(owner) && Distance(PosOf(unit), PosOf(owner)) <= radius)
        BuffUtility::HealTarget(unit, Shooting::AttackShare(owner, attackPercent));
    }
  }

 private:
  // The heal depends on the carrier's attack and not on the health of those healed: 50 percent of
  // an attack of 40 gives 20 to every unit in reach.
  const float &period = f1, &radius = f2, &attackPercent = f3;
  float sinceHeal = 0;
};
REGISTER_BUFF(Buff_HealRound);

/// Quickens its carrier for life, once.
class Buff_Morale : public BuffBase {
 public:
  static constexpr char BuffName[] = "Morale";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    // A renewal only replaces the numbers. The entries were written at the first start, and adding
    // them again would count the bonus twice.
    if (newBuff) return CopyNumbers(newBuff, 4);
    if (const Ptr<UnitComponent> unit = UnitOf(owner)) {
      if (speedPercent > 0) unit->entrys.push_back("Speed_" + ToText(speedPercent) + "%");
      if (attackSpeedPercent > 0) unit->entrys.push_back("AtkSpeed_" + ToText(attackSpeedPercent) + "%");
      // Raised after the entries are in, to ask for the unit's numbers to be worked out again with
      // them.
      unit->triggerCal = true;
    }
    ShowEffect(PrefabName::Base_MyUnits_60009_MoraleEffect, owner, false);
  }

 private:
  const float &speedPercent = f1, &attackSpeedPercent = f2;
};
REGISTER_BUFF(Buff_Morale);

/// Its carrier enters the fight with a brother on either side.
class Buff_Doppelganger : public BuffBase {
 public:
  static constexpr char BuffName[] = "Doppelganger";

  // Runs on a renewal too, which lets the carrier clone himself once more.
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override { hasCloned = false; }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // The order matters: the flag is not touched while the carrier is halted, so waiting does not
    // use up the one cloning.
    if (Skills::IsHalted(owner) || std::exchange(hasCloned, true)) return;
    for (const float side : {kSpacing, -kSpacing}) Clone(owner, PosOf(owner) + Vec3(side, 0, 0));
  }

 private:
  static constexpr char kCloneHero[] = "10014";
  static constexpr float kSpacing = 2;

  // Makes the clone from the fixed hero id, at the original's level and star, and then writes the
  // original's own numbers over those that it came with.
  static void Clone(Ptr<EcsEntity> owner, Vec3 pos) {
    const UnitComponent& original = *UnitOf(owner);
    UnitOrder order;
    order.id = kCloneHero;
    order.team = TeamOf(owner);
    order.pos = pos;
    order.level = original.level;
    order.star = original.star;
    order.addManpowerCom = true;
    const Ptr<EcsEntity> clone = GameEnetityFactory::CreatHero(order);
    if (!clone) return;
    // Current health is copied as it stands, so an original wounded down to 40 gets brothers with
    // 40.
    for (const auto stat : {&UnitComponent::baseAtk, &UnitComponent::baseHp, &UnitComponent::atk, &UnitComponent::hp})
      (*UnitOf(clone)).*stat = original.*stat;
    // A clone that kept this buff would bring in two brothers of its own as soon as it may fight,
    // and so on without end.
    std::erase_if(clone->Get<BuffComponent>()->buffList, [](const auto& buff) { return buff->buffName == BuffName; });
  }

  bool hasCloned = false;
};
REGISTER_BUFF(Buff_Doppelganger);

/// Celebrates a merge with a card that shows the piece. The card removes itself.
class Buff_CombieBastEffect : public BuffBase {
 public:
  static constexpr char BuffName[] = "CombieBastEffect";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>) override {
    effectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_CBastCardEffect, PosOf(owner));
    const Ptr<EcsEntity> card = EntityById(effectId);
    Skills::PlayClip(PictureOf(card), "CombieBastAni");
    for (const char* image : {"Fill", "FillDi"}) {
      // Both images show the same sprite, named by the buff's text; a card that lacks one of them
      // simply goes without.
      if (const auto loader = Skills::PartBehaviour<UGUIIconLoader>(card, image)) loader->LoadSprite(icon);
    }
    PlaySound(SoundAssetsEnum::EvolveStep1);
  }

 private:
  const std::string& icon = f8;
};
REGISTER_BUFF(Buff_CombieBastEffect);

/// Shows the effect that it is handed in `effectId` only while its carrier walks towards an enemy.
class Buff_AddSpeed : public BuffBase {
 public:
  static constexpr char BuffName[] = "AddSpeed";

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float) override {
    if (const Ptr<Render3DComponent> trail = world->Get<Render3DComponent>(effectId))
      trail->render = !Skills::IsHalted(owner) && owner->Get<AIComponent>()->aiChoose == "AIMoveToTarget";
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity>) override { DestroyEffect(); }
};
REGISTER_BUFF(Buff_AddSpeed);
