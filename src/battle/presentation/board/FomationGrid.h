// One cell of the board.
#pragma once

#include "battle/presentation/scene/IconLoaders.h"
#include "engine/scene/BehaviourFields.h"

class FomationGrid : public Behaviour {
 public:
  Ref<Node> areaStateSprite;
  Ref<ItemIconLoader> iconLoader;
  BEHAVIOUR_FIELDS(areaStateSprite, iconLoader)

  /// Takes the tint off its icon.
  void Clear();
  /// A cell looks the same in every state.
  void SetState(int /*state*/) {}
  void SetRare(int index, bool useDark);

 private:
  void OnDisable() override;
  void TintIcon(Color color);
};
