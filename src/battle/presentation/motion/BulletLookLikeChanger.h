// Shows one of a bullet's looks. It goes back to the first when the bullet is put away.
#pragma once

#include <vector>

#include "engine/scene/BehaviourFields.h"

class BulletLookLikeChanger : public Behaviour {
 public:
  std::vector<Ref<Node>> listBullet;
  BEHAVIOUR_FIELDS(listBullet)

  /// Ignores a look that is not there.
  void SetLookLike(int index);

 private:
  void OnDisable() override { SetLookLike(0); }
};
