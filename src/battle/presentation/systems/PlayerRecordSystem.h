// Records the board round by round, and stores a long enough record. No mode runs it at present.
#pragma once

#include "ecs/core/EcsSystem.h"

class PlayerRecordSystem : public EcsSystem {
 public:
  static int64_t GetEstimatedMemorySize(std::string_view text);
  /// In upper case.
  static std::string GetMd5Hash(std::string_view input);

  void Init() override;
  void FixedUpdate() override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  EcsMatcher group;
};
