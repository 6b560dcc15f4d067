// A behaviour for development scenes: it spins its node, which shows at a glance whether game time runs.
#include "engine/core/Time.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/Node.h"

class RotateTest : public Behaviour {
 public:
  float degreesPerSecond = 180;

  BEHAVIOUR_FIELDS(degreesPerSecond)

 private:
  void OnUpdate() override {
    GetNode()->SetLocalAngles(GetNode()->LocalAngles() + Vec3(0, 0, degreesPerSecond * Time::Delta()));
  }
};

REGISTER_BEHAVIOUR(RotateTest);
