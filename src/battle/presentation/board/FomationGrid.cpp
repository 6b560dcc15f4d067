/*
 * Tints a board cell by its rare index, and can darken the cell together with its icon.
 */
#include "battle/presentation/board/FomationGrid.h"

#include <array>

#include "battle/presentation/scene/Switches.h"
#include "engine/core/List.h"

REGISTER_BEHAVIOUR(FomationGrid);

namespace {

// Index 0 is untinted, and SetRare treats an index outside the table the same way.
constexpr std::array kCellColors{Color(),
                                 Color::Hex(0x66ff00),
                                 Color::Hex(0x33ffff),
                                 Color::Hex(0xff00ff),
                                 Color::Hex(0xffff00),
                                 Color::Hex(0xff3300),
                                 Color::Hex(0x66ff00)};
constexpr Color kHalfDark{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void FomationGrid::Clear() { TintIcon(Color()); }

void FomationGrid::SetRare(int index, bool useDark) {
  const Ptr<SpriteView> sprite = GetNode()->GetInTree<SpriteView>();
  if (!sprite) return;
  sprite->color = HasIndex(kCellColors, index) ? kCellColors[index] : Color();
  // Without useDark the icon is left alone, so a dark tint from an earlier call stays until Clear.
  if (!useDark) return;
  // Halves the colour channels and keeps alpha: a green of 1 becomes 0.5.
  sprite->color = sprite->color * kHalfDark;
  TintIcon(kHalfDark);
}

void FomationGrid::OnDisable() { SetShown(iconLoader, false); }

void FomationGrid::TintIcon(Color color) {
  if (iconLoader) iconLoader->GetNode()->Get<SpriteView>()->color = color;
}
