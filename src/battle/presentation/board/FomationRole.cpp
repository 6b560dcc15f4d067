/*
 * Shows one of several piece shapes, with its cells and outline. Set stores the shape in nowIndex,
 * which GetOffsetPos and SetRare use to index their lists, so call it first.
 */
#include "battle/presentation/board/FomationRole.h"

#include <array>

#include "battle/presentation/board/FomationGrid.h"
#include "battle/presentation/scene/Switches.h"
#include "engine/core/List.h"

REGISTER_BEHAVIOUR(FomationRole);

namespace {

constexpr std::array<float, 7> kOutlineHues{0, 0, 300, 180, 73, 139, 139};

}  // namespace

void FomationRole::Set(int index, bool showGrid, bool showOutLine) {
  nowIndex = index;
  SetShown(gridRoot, showGrid);
  SetShown(outLineRoot, showOutLine);
  ShowOnly(gridList, index);
  ShowOnly(outList, index);
}

void FomationRole::SetCenterPos() { root->localPosition = GetOffsetPos(); }

void FomationRole::SetZero() { root->localPosition = Vec3(0); }

// The stored centre is for a scale of 1, so it is multiplied by the present scale.
Vec3 FomationRole::GetOffsetPos() const { return centerPosList.at(nowIndex) * scale; }

void FomationRole::SetOrder(int order) {
  if (const Ptr<SortGroup> group = GetNode()->Get<SortGroup>()) group->order = order;
}

void FomationRole::SetRare(int index, bool useDark, bool onlyCenter) {
  for (const Ptr<FomationGrid> cell : gridList.at(nowIndex)->GetAllInTree<FomationGrid>()) {
    // Inactive cells are skipped before the onlyCenter test, so that option tints the first active
    // cell.
    if (!cell->GetNode()->IsActive()) continue;
    cell->SetRare(index, useDark);
    if (onlyCenter) break;
  }
  // An index outside the table gives no hue shift.
  outList.at(nowIndex)->Get<SpriteView>()->OwnMaterial().hueShift =
      HasIndex(kOutlineHues, index) ? kOutlineHues[index] : 0;
}

// Shows the last shape with rare index 2, whose outline hue is 300.
void FomationRole::SetTest() {
  Set(Count(gridList) - 1, true, true);
  SetRare(2, false, false);
}
