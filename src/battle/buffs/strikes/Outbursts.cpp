// Skills that turn the hits a unit takes into one furious shot.
#include "battle/buffs/attacks/Buff_ShotAction.h"
#include "battle/buffs/strikes/SplashingShot.h"
#include "engine/core/Resettable.h"

/// Of all who carry one kind of outburst only the leader counts hits: the first to get it while the place is free.
class Outburst : public SplashingShot {
 public:
  // An id of -1 marks the place as free. Renewing the buff ends the fury but keeps the hits
  // counted, so the next update can start it again.
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>) override {
    if (leaderId == -1) leaderId = owner->id;
    isFurious = false;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // With `hitsNeeded` at 5, the fifth hit brings on the fury at the next update. `isFurious`
    // then keeps the clip from being replaced again each frame.
    if (owner->id != leaderId || isFurious || hitNumber < hitsNeeded) return;
    isFurious = true;
    const Ptr<Buff_ShotAction> attack = Buff_ShotAction::Of(owner);
    if (!attack) return;
    // The attack itself stays the same and borrows another clip, with that clip's length and
    // moment of release.
    attack->replaceUseClip = "Attack3";
    attack->replaceClipT1 = timing.length;
    attack->replaceClipT2 = timing.shotMoment;
  }

  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity>, Ptr<EcsEntity>) override {
    // Hits taken during the fury count too, but CalmDown wipes them along with the rest.
    if (owner->id == leaderId) ++hitNumber;
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    // Only vacates the place. Another carrier takes it at his next BuffInit, the one spot where an
    // id is entered.
    if (owner->id == leaderId) leaderId = -1;
  }

 protected:
  struct Timing {
    float length, shotMoment;
  };
  // `hits` selects which of the buff's numbers is the threshold. It is bound as a reference, so
  // numbers filled in after construction still take effect.
  Outburst(int& leaderId, float BuffParams::*hits, Timing timing)
      : leaderId(leaderId), hitsNeeded(this->*hits), timing(timing) {}

  // Both must be reset together: with the count left standing, BuffUpdate would start the next
  // fury at once.
  void CalmDown() {
    isFurious = false;
    hitNumber = 0;
  }

  bool isFurious = false;

 private:
  // Belongs to the derived class and is shared by all its instances, so each kind of outburst has
  // a leader of its own.
  int& leaderId;
  const float& hitsNeeded;
  const Timing timing;
  float hitNumber = 0;
};

/// The furious shot is larger, often critical, and hits whatever it touches.
class Buff_OutburstOfAnger : public Outburst {
 public:
  static constexpr char BuffName[] = "OutburstOfAnger";

  Buff_OutburstOfAnger() : Outburst(*leader, &BuffParams::f1, {0.7f, 0.43f}) {}

  void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> firingBuff) override {
    // Leaves the fury on, because OnCreatNewBullet still needs it to recognize the bullet that
    // gets the size and the critical chance.
    if (isFurious && Buff_ShotAction::Is(firingBuff)) firingBuff->bulletPrefabName = shotTemplate;
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    if (!isFurious) return;
    // The first bullet announced uses up the fury, so those after it are ordinary again.
    CalmDown();
    ShotOf(bullet)->onlyHitTargetID = -1;
    ShotOf(bullet)->crit = critPercent * 0.01f;
    ResizeOf(bullet, Vec3(ScaleOf(bullet).x * (1 + sizePercent * 0.01f)));
  }

 private:
  static inline Resettable<int> leader{-1};
  const float &sizePercent = f2, &critPercent = f3;
  const std::string& shotTemplate = f8;
};
REGISTER_BUFF(Buff_OutburstOfAnger);

/// Every hit explodes; that of the furious shot more widely, and often critically.
class Buff_OutburstOfAngerDragon : public Outburst {
 public:
  static constexpr char BuffName[] = "OutburstOfAngerDragon";

  Buff_OutburstOfAngerDragon() : Outburst(*leader, &BuffParams::f4, {0.85f, 0.5f}) {}

  void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> firingBuff) override {
    if (!isFurious || !Buff_ShotAction::Is(firingBuff)) return;
    firingBuff->bulletPrefabName = kFuriousShot;
    // Can calm down this early because the template itself marks the shot: HitTarget recognizes it
    // on landing, when the fury is long over.
    CalmDown();
  }

  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity> bullet) override {
    if (!ShotOf(bullet)->isNoramlBullet) return;
    const Ptr<EcsEntity> explosion = Explode(owner, victim, bullet);
    if (Skills::TemplateOf(bullet) == kFuriousShot) {
      ShotOf(explosion)->crit = critPercent * 0.01f;
      ResizeOf(explosion, ScaleOf(explosion) * (1 + sizePercent * 0.01f));
    }
    BuffUtility::TriggerOnCreatNewBullet(owner, this, explosion);
  }

 private:
  static constexpr std::string_view kFuriousShot = PrefabName::Base_MyUnits_20605_Bullet2;
  static inline Resettable<int> leader{-1};
  // f1 and f2 serve the explosion in the base and f4 is the threshold, so these begin at f5.
  const float &sizePercent = f5, &critPercent = f6;
};
REGISTER_BUFF(Buff_OutburstOfAngerDragon);
