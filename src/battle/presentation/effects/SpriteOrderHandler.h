// Sorts a unit's visuals by how far up the field it stands, or at a fixed order.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/Visual.h"

class SpriteOrderHandler : public Behaviour {
 public:
  static constexpr int kByDepth = -1;

  Ref<Node> target;  ///< Whose z is the depth.
  std::vector<Ref<Visual>> list;
  bool useSortingGroup = false;  ///< The depth goes to the group in place of the list.
  Ref<SortGroup> sortingGroup;
  int offset = 0;
  int useOrder = kByDepth;
  std::string useLayerName;
  BEHAVIOUR_FIELDS(target, list, useSortingGroup, sortingGroup, offset, useOrder, useLayerName)

  void FreshOrderByYPos();

 private:
  void OnFixedUpdate() override;
  void SetListOrder(int order);

  int nowOrder = 1;
  std::string nowLayerName;
};
