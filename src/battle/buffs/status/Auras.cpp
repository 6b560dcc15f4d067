// Shield-bearers, who cover the team mates around them against area damage.
#include "battle/buffs/RefreshedBuff.h"
#include "battle/buffs/SkillKit.h"
#include "ecs/components/Hero10011ProtectAOEDmgComponent.h"
#include "ecs/components/ProtectAOEDmgComponent.h"

class CoverAura : public RefreshedBuff {
 protected:
  /// Once a second, covers those in reach for the next one, and returns their covers. A unit's first protector decides
  /// how much gets through.
  template <class Cover>
  std::vector<Ptr<Cover>> RenewCovers(Ptr<EcsEntity> owner, float delta) {
    constexpr float kCoverSeconds = 1;
    std::vector<Ptr<Cover>> covers;
    if (!Shooting::RunsOut(untilRenewal, delta)) return covers;
    untilRenewal = kCoverSeconds;
    for (const Ptr<EcsEntity> mate : Skills::MatesWithin(owner, radius)) {
      if (!mate->Has<Cover>()) mate->Add<Cover>()->aoeDmgReduce = percent * 0.01f;
      covers.emplace_back(mate->Get<Cover>())->AddProtect(owner->id, kCoverSeconds);
    }
    return covers;
  }

  const float &radius = f1, &percent = f2;

 private:
  float untilRenewal = 0;
};

class Buff_ProtectAOE : public CoverAura {
 public:
  static constexpr char BuffName[] = "ProtectAOE";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    for (const Ptr<ProtectAOEDmgComponent> cover : RenewCovers<ProtectAOEDmgComponent>(owner, delta)) {
      if (Shooting::HasFourStars(owner)) cover->effectlv = 2;
    }
  }
};
REGISTER_BUFF(Buff_ProtectAOE);

/// Its carrier digs in: from then on he stops charges, cannot be jostled, and takes less damage himself.
class Buff_ImpregnableFortress : public CoverAura {
 public:
  static constexpr char BuffName[] = "ImpregnableFortress";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (!std::exchange(playAnim, true)) return DigIn(owner);
    if (!isStanding && Shooting::RunsOut(animTime, delta)) Stand(owner);
    if (isStanding) RenewCovers<Hero10011ProtectAOEDmgComponent>(owner, delta);
  }

  /// He stays dug in, but a dig that is cut short lets him act again.
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    if (playAnim && !isStanding) Shooting::EndActing(owner);
  }

 private:
  static void DigIn(Ptr<EcsEntity> owner) {
    UnitOf(owner)->isObstacles = true;
    BodyOf(owner)->isCanNotPush = true;
    Shooting::BeginActing(owner, "Skill1");
  }

  void Stand(Ptr<EcsEntity> owner) {
    isStanding = true;
    Shooting::EndActing(owner);
    exEntry.push_back("DmgReduce_" + ToText(percent) + "%");  // Counts from the next recalculation.
  }

  bool playAnim = false;
  bool isStanding = false;
  float animTime = 0.12f;
};
REGISTER_BUFF(Buff_ImpregnableFortress);
