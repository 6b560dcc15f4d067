/*
 * Brings allies to a hero, one after another. Once he has been at the front, BuffUpdate looks up
 * the chosen ally anew in each frame and chooses, waits, casts or pulls, with `allyId` and
 * `playAnim` recording how far it has come. The movement itself is left to a Buff_TransferLine
 * placed on the ally, whose `isTransferTarget` keeps other heroes from choosing him meanwhile.
 * Casting raises the owner's `banAction`, so each start needs its stop, on disposal too. The buff
 * ends when its pulls are used up.
 */
#include "battle/ai/endless/InftUtility.h"
#include "battle/buffs/Shooting.h"
#include "battle/buffs/support/Buff_TransferLine.h"
#include "battle/combat/gates/ManpowerSystem.h"
#include "ecs/components/FormationComponent.h"
#include "engine/core/Random.h"
#include "kernel/audio/AudioModule.h"

/// A hero who has reached the front pulls lagging allies up to him. The first hit on him makes him invincible a while.
class Buff_Transfer : public BuffBase {
 public:
  static constexpr char BuffName[] = "Transfer";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>) override {
    // Comes first so that a renewal in mid-cast gives the owner his actions back.
    StopCasting(owner);
    allyId = -1;
    isAtFront = false;
    if (Shooting::HasFourStars(owner)) pullsLeft = PullsAtFourStars();
  }

  /// A pull takes three steps: the choice, the cast, and the throw of the line.
  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    if (useDesdtory) return;
    // Once true it stays true, even if the enemies leave. The delay runs only in frames in which
    // the front is in sight.
    isAtFront = isAtFront || (SeesFront(owner) && DelayIsOver(owner, delta));
    if (!isAtFront) return;

    const Ptr<EcsEntity> ally = world->GetEntityByID(allyId);
    // Tested in each frame, since the ally may die or be taken by another hero during the cast. A
    // new choice is acted on from the next frame.
    if (!CanPull(owner, ally)) {
      StopCasting(owner);
      SetTransferFirend(owner);
    } else if (Distance(PosOf(owner), PosOf(ally)) < LeastDistance()) {
      // He is near enough already. The choice stands, so he is pulled if he falls back beyond the
      // distance.
      StopCasting(owner);
    } else if (!playAnim) {
      StartCasting(owner);
    } else {
      Pull(owner, ally);
    }
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override { StopCasting(owner); }

  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity>, Ptr<EcsEntity>) override {
    // Spent for good by the first hit, as BuffInit does not set it again.
    if (!std::exchange(isOneHit, false)) return;
    BuffUtility::AddBuffToTarget(owner, "InvincibleShield", true, InvincibleSeconds(), {.f6 = 1.5f, .f7 = 1});
  }

 private:
  float LeastDistance() const { return f2; }
  // A zero in the data stands for the default of 10.
  float LaggingDistance() const { return f3 != 0 ? f3 : 10; }
  float InvincibleSeconds() const { return f4; }
  int PullsAtFourStars() const { return CeilToInt(f5); }

  static Ptr<EcsEntity> Wall() {
    const Ptr<FormationComponent> board = GameCore::World()->GetSingleCompoent<FormationComponent>();
    return board ? GameCore::World()->GetEntityByID(board->WallID) : nullptr;
  }

  static bool SeesFront(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> wall = Wall();
    return UnitOf(wall) && !UnitOf(wall)->isDead && PosOf(owner).z > PosOf(wall).z &&
           !Shooting::EnemiesWithin(owner, UnitOf(owner)->shotRange).empty();
  }

  bool DelayIsOver(Ptr<EcsEntity> owner, float delta) {
    // A reference into the unit: clearing it below ends the delay for the unit itself, not just
    // for this buff.
    bool& isDelayed = UnitOf(owner)->isTransfer;
    if (isDelayed && !Shooting::RunsOut(delayLeft, delta)) return false;
    isDelayed = false;
    return true;
  }

  /// `ally` may be null.
  static bool CanPull(Ptr<EcsEntity> owner, Ptr<EcsEntity> ally) {
    const Ptr<UnitComponent> unit = UnitOf(ally);
    // Both the mark and the line are tested, so an ally already being drawn is not drawn by a
    // second hero.
    return unit && ally != owner && ally != Wall() && !unit->isDead && !unit->isTransferTarget &&
           !BuffUtility::GetBuff(ally, Buff_TransferLine::BuffName) &&
           ally->Get<TeamComponent>()->GroupKnow(GroupOf(owner));
  }

  /// While anybody is behind the wall, it is one of those who lag; otherwise the farthest ally.
  void SetTransferFirend(Ptr<EcsEntity> owner) {
    UnitList behindWall = UnitUtility::GetInWallFirendList(owner, TeamOf(owner), GroupOf(owner));
    // Decided before the list is filtered. If those behind the wall all prove unfit, the choice
    // can fall on another laggard or on nobody, but not on the farthest ally.
    const Ptr<EcsEntity> ally = behindWall.empty() ? Farthest(owner) : AnyLaggard(owner, std::move(behindWall));
    allyId = ally ? ally->id : -1;
  }

  Ptr<EcsEntity> AnyLaggard(Ptr<EcsEntity> owner, UnitList laggards) const {
    // Some may be in both lists; adding each just once keeps the random pick even.
    for (const Ptr<EcsEntity> ally :
         UnitUtility::GetOuterFirendListByRange(owner, TeamOf(owner), LaggingDistance(), GroupOf(owner), false))
      AddUnique(laggards, ally);
    std::erase_if(laggards, [&](Ptr<EcsEntity> ally) {
      return !CanPull(owner, ally) || UnitOf(ally)->isActing || IsUnmanned(*ally);
    });
    return laggards.empty() ? nullptr : Random::Pick(laggards);
  }

  static Ptr<EcsEntity> Farthest(Ptr<EcsEntity> owner) {
    UnitList allies = UnitUtility::GetFirendList(owner, TeamOf(owner), GroupOf(owner), true);
    std::erase_if(allies, [&](Ptr<EcsEntity> ally) { return !CanPull(owner, ally); });
    // The maximum of an empty range is undefined, so this must come before it.
    if (allies.empty()) return nullptr;
    return std::ranges::max(allies, {}, [&](Ptr<EcsEntity> ally) { return Distance(PosOf(owner), PosOf(ally)); });
  }

  void StartCasting(Ptr<EcsEntity> owner) {
    playAnim = true;
    ++UnitOf(owner)->banAction;
    Shooting::BeginActing(owner, "Skill1");
  }

  void StopCasting(Ptr<EcsEntity> owner) {
    // Makes repeated calls harmless: `banAction` is lowered only if StartCasting raised it.
    if (!std::exchange(playAnim, false)) return;
    --UnitOf(owner)->banAction;
    Shooting::EndActing(owner);
  }

  void Pull(Ptr<EcsEntity> owner, Ptr<EcsEntity> ally) {
    PlaySound(SoundAssetsEnum::Posion);
    BuffUtility::AddBuffToTarget(ally, Buff_TransferLine::BuffName, true, kPermanent, {.f1 = LeastDistance()},
                                 owner->id);
    // Taken back by the line's BuffDispose, not here.
    UnitOf(ally)->isTransferTarget = true;
    InftUtility::HeroTrackDeal(ally, nullptr, nullptr, GroupOf(owner));
    StopCasting(owner);
    if (--pullsLeft <= 0) buffKeepTime = 0;
  }

  bool isAtFront = false;
  float delayLeft = 1.2f;  ///< Only for an owner whose template sets `isTransfer`.
  int allyId = -1;
  int pullsLeft = 1;
  bool playAnim = false;  ///< The owner is held in his casting clip.
  bool isOneHit = true;   ///< The invincibility is still to come.
};

REGISTER_BUFF(Buff_Transfer);
