/*
 * Lets a bomb burn for just over a second, then removes it and creates an explosion bullet in its
 * place. BuffInit sets the clock back, so a renewed buff burns from the start. Damage, team and
 * radius are read from f1 to f3 when the blast is created.
 */
#include "battle/combat/BuffKit.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/ColliderComponent.h"

/// The fuse of the bomb that a dying unit leaves behind.
class Buff_BombObj : public BuffBase {
 public:
  static constexpr char BuffName[] = "BombObj";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override { burnt = 0; }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> bomb, float delta) override {
    burnt += delta;
    if (burnt <= kFuseSeconds) return;
    bomb->GetOrAdd<AutoDestoryComponent>()->keepTime = 0;
    useDesdtory = true;
    const Ptr<EcsEntity> blast =
        GameEnetityFactory::CreatBullet(PrefabName::Base_MyCommonBullet_ExpoBullet, -1, Team(), Damage(), PosOf(bomb));
    if (blast) blast->Get<ColliderComponent>()->radius = Radius();
  }

 private:
  static constexpr float kFuseSeconds = 1;

  float Radius() const { return f1; }
  float Damage() const { return f2; }
  int Team() const { return ToInt(f3); }

  float burnt = 0;
};

REGISTER_BUFF(Buff_BombObj);
