#include "battle/combat/BuffKit.h"

/// Slows its carrier's attacks by f1 hundredths of an attack a second.
class Buff_Fear : public BuffBase {
 public:
  static constexpr char BuffName[] = "Fear";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> target, Ptr<BuffBase> newBuff) override {
    if (newBuff) {
      buffKeepTime = std::max(buffKeepTime, newBuff->buffKeepTime);
      return;
    }
    ShowEffect(PrefabName::Base_MyEffect_Buff_Fear_Effect, target);
    SetEntries(target, {"AtkSpeed_" + ToText(-f1 * 0.01f)});
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> target) override {
    DestroyEffect();
    SetEntries(target, {});
  }
};

REGISTER_BUFF(Buff_Fear);
