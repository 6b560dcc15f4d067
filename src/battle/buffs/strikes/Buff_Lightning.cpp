/*
 * Turns a shot into a chain of instant hits and draws it as links. OnCreatNewBullet resets the
 * chain and puts the bullet on its target; HitTarget then creates the next bullet on another
 * enemy, until jumps or enemies run out. That sets hasEnded, on which BuffUpdate draws the links
 * together. These steps share one chain, so a shot made before the last chain has ended replaces
 * it.
 */
#include "battle/buffs/SkillKit.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/scene/visuals/SpriteView.h"

/// Its carrier's shots strike at once, and jump on from enemy to enemy, weaker each time. A new shot starts a new
/// chain.
class Buff_Lightning : public BuffBase {
 public:
  static constexpr char BuffName[] = "Lightning";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override {
    if (newBuff) buffKeepTime = std::max(buffKeepTime, newBuff->buffKeepTime);
    CopyNumbers(newBuff);
  }

  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> upgrade) override {
    const std::string& name = upgrade->buffName;
    if (name == "Level1" || name == "Level2") {
      // The stars are read when the upgrade comes, while the look is chosen by the stars at
      // drawing time.
      jumps = Shooting::HasFourStars(owner) ? upgrade->f6 : upgrade->f1;
      lossPercent = Shooting::HasFourStars(owner) ? upgrade->f7 : upgrade->f2;
    }
    if (name == "Level2") {
      stunPercent = upgrade->f4;
      stunSeconds = upgrade->f5;
    }
    if (name == "EffectLevel1") linkTemplate = upgrade->f8;
    if (name == "EffectLevel2") fourStarLinkTemplate = upgrade->f9;
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    chain = {};
    chain.jumpsLeft = jumps;
    chain.damage = ShotOf(bullet)->dmg;
    AddChainEnt(owner);
    if (const Ptr<EcsEntity> target = EntityById(ShotOf(bullet)->onlyHitTargetID))
      MovePosOf(bullet, AddChainEnt(target));
    // Without its mover the bullet stays on the target.
    if (bullet->Has<BulletMoveToTargetComponent>()) bullet->Remove<BulletMoveToTargetComponent>();
    RollStun(bullet);
  }

  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity> bullet) override {
    // Marked before the search, so that the chain does not jump back to him.
    AddUnique(chain.struck, victim->id);
    const Ptr<EcsEntity> next = TakeNextEnemy(owner, bullet);
    if (!next || chain.jumpsLeft <= 0) {
      chain.hasEnded = true;
      return;
    }
    // Lowered before Loss() is read, so the first jump is already weaker. With 3 jumps, 20 percent
    // and 100 damage, they deal 80, 60 and 40.
    --chain.jumpsLeft;
    RollStun(CreatBullet(Skills::TemplateOf(bullet), owner, chain.damage * (1 - Loss()), AddChainEnt(next), true));
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // The order counts: isDrawn may be set only once the chain has ended, or no link would be
    // drawn.
    if (!chain.hasEnded || std::exchange(chain.isDrawn, true)) return;
    // Members still there are drawn where they stand now, the others at their last known point.
    // The last member keeps the point noted when it was added.
    for (int i = 0; i + 1 < Count(chain.members); ++i) {
      if (const Ptr<EcsEntity> member = EntityById(chain.members[i].id)) chain.members[i].point = HitPoint(member);
    }
    const std::string& look = Shooting::HasFourStars(owner) ? fourStarLinkTemplate : linkTemplate;
    for (int i = 1; i < Count(chain.members); ++i) DrawLink(look, chain.members[i - 1].point, chain.members[i].point);
  }

 private:
  static constexpr float kLinkSeconds = 0.3f;

  struct Member {
    int id;
    Vec3 point;
  };
  struct Chain {
    std::vector<Member> members;  ///< From the carrier on.
    std::vector<int> struck;
    float jumpsLeft = 0;
    float damage = 0;
    bool hasEnded = false;
    bool isDrawn = false;
  };

  static Vec3 HitPoint(Ptr<EcsEntity> entity) {
    const Ptr<ColliderComponent> collider = entity->Get<ColliderComponent>();
    return PosOf(entity) + (collider && !entity->Has<WallComponent>() ? collider->offset : Vec3());
  }

  Vec3 AddChainEnt(Ptr<EcsEntity> member) {
    chain.members.push_back({member->id, HitPoint(member)});
    return chain.members.back().point;
  }

  Ptr<EcsEntity> TakeNextEnemy(Ptr<EcsEntity> owner, Ptr<EcsEntity> bullet) {
    // The range is measured from the bullet, not from the carrier.
    for (const auto enemy : UnitUtility::GetNestEnemyListByRange(bullet, TeamOf(owner), jumpRange, GroupOf(owner))) {
      if (AddUnique(chain.struck, enemy->id)) return enemy;
    }
    return nullptr;
  }

  /// The share lost by now. A jump that would lose more than everything loses only what the steps leave over.
  float Loss() const {
    const float perJump = lossPercent * 0.01f;
    const float loss = (jumps - chain.jumpsLeft) * perJump;
    // At 30 percent the fourth jump would lose 1.2; it loses 0.1 instead and deals 90 of 100.
    return loss > 1 ? std::fmod(1.0f, perJump) : loss;
  }

  void RollStun(Ptr<EcsEntity> bullet) const {
    // At 0 no roll is drawn, so a chain without stun leaves the battle's later rolls as they were.
    if (stunPercent != 0 && stunPercent * 0.01f > GameCore::Random())
      Shooting::AddHitBuffs(bullet, Shooting::Status("Vertigo", {stunSeconds}));
  }

  static void DrawLink(std::string_view look, Vec3 from, Vec3 to) {
    const Ptr<EcsEntity> link = EcsPrefabUtility::CreatPrefabEntity(look, (from + to) / 2.0f);
    if (!link) return;
    Skills::ExpireIn(link, kLinkSeconds);
    Shooting::SetYaw(link, YawOf(to - from));
    const Ptr<SpriteView> bolt = PictureBehaviour<SpriteView>(link);
    if (!bolt) return;
    bolt->size = Vec2(bolt->Size().x, Distance(from, to));
    // Centred, because the link lies at the midpoint and reaches half its length each way.
    bolt->pivot = Vec2(0.5f);
  }

  float &jumps = f1, &lossPercent = f2, &jumpRange = f3, &stunPercent = f4, &stunSeconds = f5;
  std::string &linkTemplate = f8, &fourStarLinkTemplate = f9;
  Chain chain;
};
REGISTER_BUFF(Buff_Lightning);
