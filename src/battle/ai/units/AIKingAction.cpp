// The king on his wall: he returns to its middle between waves, and in a fight follows the enemy or patrols.
#include "battle/ai/units/UnitAction.h"
#include "ecs/components/FormationComponent.h"
#include "kernel/audio/AudioModule.h"

namespace {

// Each step either attends the board or fights, as `isEditorMode` says. Both share `state`, which
// allows one pose at a time, so each mode first ends the pose that belongs to the other.
class AIKingAction : public UnitAction {
  enum class State { kChoosing, kWalking, kResting, kBlessing };

  // Along x, to either side of the middle.
  static constexpr float kWalkLimit = 6;
  static constexpr float kArrival = 0.1f;
  static constexpr float kChaseArrival = 0.2f;
  static constexpr float kRestChance = 0.2f;
  static constexpr float kRestSeconds = 2;
  static constexpr float kBlessingSeconds = 1;
  static constexpr float MoveTargetSyncInterval = 2;
  static constexpr std::string_view kKingWithOwnBlessingSound = "11004";

  void Enter() override { ForgetChase(); }

  BTNodeResult Visit(float delta) override {
    const Ptr<FormationComponent> board = GameCore::World()->GetSingleCompoent<FormationComponent>();
    if (!board) return BTNodeResult::Failed;
    if (board->isEditorMode) {
      AttendBoard(*board, delta);
    } else {
      Fight(delta);
    }
    return BTNodeResult::Succeeded;
  }

  void AttendBoard(FormationComponent& board, float delta) {
    WalkToMiddle();
    // A rest left from the fight must end before a blessing is struck. Otherwise StrikePose would
    // overwrite the state, and the rest's level of `banDirCtrl` would never be given back.
    EndPose(State::kResting);
    if (std::exchange(board.triggerKingAddBuffAni, false)) {
      StrikePose(State::kBlessing, "AddBuff", kBlessingSeconds);
      const bool hasOwnSound = Unit().heroId == kKingWithOwnBlessingSound;
      PlaySound(hasOwnSound ? SoundAssetsEnum::KingUseSkill4 : SoundAssetsEnum::KingAddBuff);
    }
    HoldPose(State::kBlessing, delta);
  }

  void WalkToMiddle() const {
    UnitComponent& unit = Unit();
    // Taken before `dir.x` is renewed below, so he looks the way he was last steered.
    unit.rotateDir.x = unit.dir.x;
    unit.rotateDir.z = unit.dir.z;
    // Exactly 0 makes the sign below 0, so he stands still instead of swinging about the middle.
    if (std::abs(Pos().x) < kArrival) MoveTo({0, Pos().y, Pos().z});
    unit.dir.x = glm::sign(-Pos().x);
  }

  void Fight(float delta) {
    EndPose(State::kBlessing);
    // An enemy cuts a rest short and takes precedence over the patrol.
    if (TryMoveToEnemyOnXAxis(delta)) return EndPose(State::kResting);
    if (state != State::kResting) Patrol();
    HoldPose(State::kResting, delta);
  }

  void Patrol() {
    if (state == State::kChoosing) {
      // A roll of 0.75 gives 0.75 * 12 - 6 = 3.
      targetX = GameCore::Random() * (2 * kWalkLimit) - kWalkLimit;
      state = State::kWalking;
    }
    Head(Pos().x < targetX ? 1 : -1, Unit().dir.z);
    if (std::abs(Pos().x - targetX) >= kArrival) return;

    state = State::kChoosing;
    // About one arrival in five leads to a rest; after the others the next step picks a new point.
    if (GameCore::Random() >= kRestChance) return;
    StrikePose(State::kResting, "Act2", kRestSeconds);
    // Head has just set a direction, which must be cleared for him to stand.
    Unit().dir.x = 0;
    Body().vec = {};
  }

  // A pose holds one level of `banDirCtrl`, however often it is struck.
  void StrikePose(State pose, std::string_view clip, float seconds) {
    if (state != pose) ++Unit().banDirCtrl;
    state = pose;
    waitTime = seconds;
    GetEntity()->Get<AnimatorComponent>()->Play(clip, "Idle");
  }

  void HoldPose(State pose, float delta) {
    if (state != pose) return;
    waitTime -= delta;
    if (waitTime < 0) EndPose(pose);
  }

  // Does nothing unless that pose is held, so callers need not ask first and `banDirCtrl` is
  // lowered once per pose.
  void EndPose(State pose) {
    if (state != pose) return;
    state = State::kChoosing;
    --Unit().banDirCtrl;
  }

  /// False when there is no enemy.
  bool TryMoveToEnemyOnXAxis(float delta) {
    Ptr<EcsEntity> target = GameCore::World()->GetEntityByID(Mind().followTarget);
    // The nearest enemy is sought only when the followed one no longer exists.
    if (!target) target = NearestEnemy();
    Mind().followTarget = target ? target->id : -1;
    if (target && !IsInRange(target)) {
      Chase(PosOf(target), delta);
      return true;
    }
    // The next chase then aims at once instead of finishing an old pause.
    ForgetChase();
    if (target) Head(0, 0);
    return target;
  }

  /// He aims anew only after a pause, so that he does not twitch with every step of the enemy.
  void Chase(Vec3 enemy, float delta) {
    if (!std::exchange(hasMoveTargetX, true)) SyncTargetX(enemy);
    const float wayLeft = targetX - Pos().x;
    if (std::abs(wayLeft) >= kChaseArrival) {
      isRestingAfterReachTargetX = false;
      return Head(glm::sign(wayLeft), 0);
    }
    MoveTo({targetX, Pos().y, Pos().z});
    Head(0, 0);
    // The first step at the point starts the pause of 2 seconds; later steps count it down before
    // he aims again.
    if (!std::exchange(isRestingAfterReachTargetX, true)) {
      moveTargetSyncTimer = MoveTargetSyncInterval;
      return;
    }
    moveTargetSyncTimer -= delta;
    if (moveTargetSyncTimer > 0) return;
    SyncTargetX(enemy);
    isRestingAfterReachTargetX = false;
  }

  /// The nearest point of the wall from which the enemy is just in range; else the one opposite it.
  void SyncTargetX(Vec3 enemy) {
    const Vec3 center = Pos() + Body().offset;
    const float range = Unit().shotRange;
    const float depth = center.z - enemy.z;
    // With range 10 and depth 6 the side reach is 8, so for an enemy at x 5 a king at x -5 goes to
    // -3.
    const float sideReach = range > std::abs(depth) ? std::sqrt(range * range - depth * depth) : 0;
    targetX = Clamp(enemy.x >= center.x ? enemy.x - sideReach : enemy.x + sideReach, -kWalkLimit, kWalkLimit);
  }

  void ForgetChase() {
    moveTargetSyncTimer = 0;
    hasMoveTargetX = false;
    isRestingAfterReachTargetX = false;
  }

  State state = State::kChoosing;
  // Shared by Patrol and Chase: a patrol walk broken off by a chase goes on to the point that the
  // chase set last.
  float targetX = 0;
  float waitTime = 0;  ///< Left of the pose.
  float moveTargetSyncTimer = 0;
  bool hasMoveTargetX = false;
  bool isRestingAfterReachTargetX = false;
};

}  // namespace

REGISTER_NODE(AIKingAction);
