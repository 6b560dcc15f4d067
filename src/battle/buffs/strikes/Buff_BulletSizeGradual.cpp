/*
 * Sizes a bullet by how much of its way is behind it. BuffInit notes the base, BuffUpdate sets the
 * scale from the progress, and BuffDispose leaves the bullet at the base size.
 */
#include "battle/buffs/SkillKit.h"
#include "kernel/Debuger.h"

/// Carried by a bullet in an arc: it swells as it climbs, and shrinks as it falls.
class Buff_BulletSizeGradual : public BuffBase {
 public:
  static constexpr char BuffName[] = "BulletSizeGradual";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> bullet, Ptr<BuffBase>) override { baseScale = ScaleOf(bullet).x - 0.2f; }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> bullet, float) override {
    const Ptr<BulletMoveToTargetComponent> flight = bullet->Get<BulletMoveToTargetComponent>();
    if (!flight || !ShotOf(bullet)) return;
    const float progress = ShareOfWay(PosOf(bullet), ShotOf(bullet)->startpos, flight->targetPos);
    // From a scale of 1 the base is 0.8; the bullet is 1.32 at 0.4 of the way and 1.06 at 0.8.
    ResizeOf(bullet, Vec3(baseScale + kSwell * (progress < kPeak ? progress : 1 - progress)));
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> bullet) override { ResizeOf(bullet, Vec3(baseScale)); }

 private:
  static constexpr float kSwell = 1.3f;
  static constexpr float kPeak = 0.6f;

  static float ShareOfWay(Vec3 pos, Vec3 start, Vec3 end) {
    const Vec3 way = end - start;
    const Vec3 flown = pos - start;
    // Projects onto the straight line: for a way of (10, 0, 0) and (4, 3, 0) flown, 40 / 100 gives
    // 0.4.
    if (SqrLength(way) > 0) return (flown.x * way.x + flown.y * way.y + flown.z * way.z) / SqrLength(way);
    Debuger::Log("startPos 和 endPos 不能相同");
    return 0;
  }

  float baseScale = 1;
};
REGISTER_BUFF(Buff_BulletSizeGradual);
