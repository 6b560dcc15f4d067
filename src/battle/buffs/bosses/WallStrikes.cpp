// Boss skills that reach all the way down a lane to the wall.
#include "battle/buffs/bosses/CooldownBossCast.h"
#include "engine/scene/visuals/SpriteView.h"

/// A beam that lasts for a while, and hurts at intervals all that stands in it.
class BeamCast : public CooldownBossCast {
 protected:
  // The views own no text, so a beam must be described with literals or constants that outlive the
  // buff.
  struct Beam {
    std::string_view clip;
    float windUp;
    std::string_view effect, bullet;
    float barOverhang;     ///< How far the picture reaches past the wall.
    float sideOffset = 0;  ///< From the caster's middle, to the side that he faces.
  };
  explicit BeamCast(Beam beam) : beam(beam) {}

  // Subclasses that override this must still call it, or the beam's picture stays behind after the
  // cast.
  void OnFinish(Ptr<EcsEntity> caster) override {
    CooldownBossCast::OnFinish(caster);
    DestroyEffect();
  }

 private:
  static constexpr float kLeastRoom = 8.6f;

  // The beam burns during the recovery, so the recovery time is also the beam's length.
  Plan CastPlan() const override {
    return {.clip = beam.clip, .windUp = beam.windUp, .recovery = seconds, .bansAttacks = false};
  }

  // The base test goes first because it takes delta: the other way round, a lack of room would
  // skip it for that tick.
  bool IsDue(Ptr<EcsEntity> caster, float delta) override {
    return CooldownBossCast::IsDue(caster, delta) && RoomAhead(caster) >= kLeastRoom;
  }

  // With the countdown at zero, the first Recover sends a pulse at once. Without a wall no picture
  // is shown, but the pulses still come.
  void Release(Ptr<EcsEntity> caster) override {
    untilPulse = 0;
    if (CastleWall()) ShowEffect(beam.effect, caster, false);
  }

  void Recover(Ptr<EcsEntity> caster, float delta) override {
    const float side = UnitOf(caster)->rotateDir.x >= 0 ? beam.sideOffset : -beam.sideOffset;
    const Ptr<EcsEntity> wall = CastleWall();
    const float toWall = wall ? PosOf(caster).z - PosOf(wall).z : 0;
    // Comes before the early return, so that the picture follows the caster between pulses too.
    // With the caster at z 12 and the wall at z 2, toWall is 10.
    if (wall) Stretch(toWall, side);
    if (!Shooting::RunsOut(untilPulse, delta)) return;

    // Starts a whole interval anew, so one call sends at most one pulse, however large delta is.
    untilPulse = pulseInterval;
    const Ptr<EcsEntity> pulse = CreatBullet(beam.bullet, caster, Shooting::AttackShare(caster, damagePercent),
                                             PosOf(caster) + Vec3(side, 0, 0), true);
    // Stretches the depth alone: a toWall of 10 gives a z scale of 11. Without a wall the bullet
    // keeps its own size.
    if (wall) ResizeOf(pulse, {ScaleOf(pulse).x, ScaleOf(pulse).y, toWall + 1});
  }

  void Stretch(float toWall, float side) const {
    const Ptr<EcsEntity> effect = EntityById(effectId);
    if (const Ptr<Node> end = Skills::FindPart(effect, "End")) end->localPosition = {side, 0, toWall + 1};
    const Ptr<Node> bar = Skills::FindPart(effect, "Bar");
    if (!bar) return;
    // For a toWall of 10 and an overhang of 3.7, the bar is 13.7 long.
    bar->Get<SpriteView>()->size = Vec2(1, toWall + beam.barOverhang);
    // A beam without an offset leaves the bar at the x that its prefab gave it.
    if (side != 0) bar->localPosition.x = side;
  }

  const Beam beam;
  const float &damagePercent = f3, &seconds = f4, &pulseInterval = f5;
  float untilPulse = 0;
};

class Buff_BigLazer : public BeamCast {
 public:
  static constexpr char BuffName[] = "BigLazer";

  Buff_BigLazer()
      : BeamCast({.clip = "Skill1",
                  .windUp = 0.28f,
                  .effect = PrefabName::Base_MyUnits_30211_LazerEffect,
                  .bullet = PrefabName::Base_MyUnits_30211_LaserBullet,
                  .barOverhang = 1}) {}
};
REGISTER_BUFF(Buff_BigLazer);

class Buff_BigLFire : public BeamCast {
 public:
  static constexpr char BuffName[] = "BigLFire";

  Buff_BigLFire()
      : BeamCast({.clip = "Skill3",
                  .windUp = 0.16f,
                  .effect = PrefabName::Base_MyUnits_20605_LazerEffect,
                  .bullet = PrefabName::Base_MyUnits_20605_LaserBullet,
                  .barOverhang = 3.7f,
                  .sideOffset = 1.36f}) {}
};
REGISTER_BUFF(Buff_BigLFire);

/// Its caster turns to one side for it.
class Buff_BigLWater : public BeamCast {
 public:
  static constexpr char BuffName[] = "BigLWater";

  Buff_BigLWater()
      : BeamCast({.clip = "Skill1",
                  .windUp = 0.28f,
                  .effect = PrefabName::Chapter7_Unit_30701_LazerEffect,
                  .bullet = PrefabName::Chapter7_Unit_30701_LaserBullet,
                  .barOverhang = 0}) {}

 private:
  // Needs one finish for each start: a second start in between would remember true as the old
  // value, and the flip would stay on.
  void OnStart(Ptr<EcsEntity> caster) override { oldUseXFlip = std::exchange(AnimatorOf(caster)->useXFlip, true); }

  void OnFinish(Ptr<EcsEntity> caster) override {
    BeamCast::OnFinish(caster);
    AnimatorOf(caster)->useXFlip = oldUseXFlip;
  }

  bool oldUseXFlip = false;
};
REGISTER_BUFF(Buff_BigLWater);

/// Rolls a log from the caster to the wall, when there is room for it.
class Buff_RollingWood : public CooldownBossCast {
 public:
  static constexpr char BuffName[] = "RollingWood";

 private:
  Plan CastPlan() const override {
    // Wind-up and recovery add up to the whole length: 2 seconds with a release at 0.5 leave 1.5.
    // The release moment must therefore not exceed the length.
    return {.clip = clip, .windUp = releaseMoment, .recovery = seconds - releaseMoment};
  }

  bool IsDue(Ptr<EcsEntity> caster, float delta) override {
    return CooldownBossCast::IsDue(caster, delta) && RoomAhead(caster) >= leastRoom;
  }

  void Release(Ptr<EcsEntity> caster) override {
    const Ptr<EcsEntity> wall = CastleWall();
    if (!wall) return;
    const Vec3 from = PosOf(caster);
    const Ptr<EcsEntity> log =
        CreatBullet(logTemplate, caster, Shooting::AttackShare(caster, damagePercent), from, true);
    // Keeps the caster's x and y and takes just z from the wall, so the log rolls straight down
    // his lane.
    Skills::SendToPoint(log, {from.x, from.y, PosOf(wall).z});
    Skills::SetAngles(log, {});
  }

  // Here f4 is the room needed and f5 the length, unlike in BeamCast, where f4 is the length.
  const float &damagePercent = f3, &leastRoom = f4, &seconds = f5, &releaseMoment = f6;
  const std::string &logTemplate = f8, &clip = f9;
};
REGISTER_BUFF(Buff_RollingWood);
