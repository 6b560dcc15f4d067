// The shape of a piece: a group of cells, an outline and a centre for each shape that there is.
#pragma once

#include <vector>

#include "engine/scene/BehaviourFields.h"

class FomationRole : public Behaviour {
 public:
  std::vector<Ref<Node>> gridList, outList;
  std::vector<Vec3> centerPosList;
  Ref<Node> gridRoot, outLineRoot, root;
  int nowIndex = 0;
  float scale = 0.7105f;  ///< Factor on the centres.
  BEHAVIOUR_FIELDS(gridList, outList, centerPosList, gridRoot, outLineRoot, root, nowIndex, scale)

  void Set(int index, bool showGrid, bool showOutLine);
  void SetCenterPos();
  void SetZero();
  Vec3 GetOffsetPos() const;
  void SetOrder(int order);
  void SetRare(int index, bool useDark, bool onlyCenter);
  /// A preview for whoever draws the shapes.
  void SetTest();

 private:
  void OnDisable() override { SetOrder(0); }
};
