/*
 * Turns an item count into cells, in one of two ways. A real list has a child for each item,
 * rendered as the count is set. A virtual list keeps a slot with size and corner for each item,
 * and OnScrolled lends cells to the slots in view. Both draw cells from the same pool and share
 * Flow for placing, so layout must be current before boxes are read.
 */
#include "toolkit/List.h"

#include "engine/core/List.h"
#include "toolkit/Button.h"
#include "toolkit/Packages.h"
#include "toolkit/package/Library.h"

namespace ui {
namespace {

/// Rendered cells may turn out smaller than guessed and let more into view; this bounds the rounds of that.
constexpr int kMostFillRounds = 8;

// Compares with the address of the item that the library finds, not with the text given. Unknown
// items and plain widgets never match.
bool IsOfItem(const Widget& cell, std::string_view url) {
  const Item* const item = Library::Instance().FindItem(url);
  const Ptr<const Component> component = As<const Component>(&cell);
  return item && component && component->ItemUrl() == item->url;
}

}  // namespace

int List::ItemCount() const { return isVirtual ? Count(slots) : ChildCount(); }

void List::SetItemCount(int count) {
  count = std::max(count, 0);
  if (selectedIndex >= count) selectedIndex = -1;
  isVirtual ? SetVirtualCount(count) : SetRealCount(count);
  // Changing slots touches no children, so nothing else would mark the layout stale.
  InvalidateLayout();
  EnsureLayout();
}

void List::SetRealCount(int count) {
  while (ChildCount() > count) ReturnToPool(ChildAt(ChildCount() - 1));
  // Child count and disposal are checked on each turn, since the renderer may change the list or
  // dispose it.
  for (int i = 0; i < count && i <= ChildCount() && !IsDisposed(); ++i) {
    const std::string url = UrlOf(i);
    // Only a provider can ask for another kind of cell at the same index; otherwise the child
    // there is reused as it is.
    if (i < ChildCount() && itemProvider && !IsOfItem(*ChildAt(i), url)) {
      ReturnToPool(ChildAt(i));
      AddChildAt(TakeFromPool(url), i);
    }
    if (i == ChildCount() && !AddItemFromPool(url)) return;
    Render(i, ChildAt(i));
  }
}

void List::SetVirtualCount(int count) {
  const Item* const item = count > 0 ? Library::Instance().FindItem(UrlOf(0)) : nullptr;
  const Vec2 guess = item ? Library::Instance().BlueprintOf(*item).size : Vec2(0);
  // Last first, so that the pool hands each cell back to the item that it showed: a finger may be on it.
  for (int i = Count(slots) - 1; i >= 0; --i) {
    if (const Ref<Widget> cell = std::exchange(slots[i].cell, nullptr); cell.IsAlive()) ReturnToPool(cell);
  }
  // Only added slots get the guess; the rest keep the size they last had.
  slots.resize(count, {.size = guess});
}

std::string List::UrlOf(int index) const { return itemProvider ? itemProvider(index) : defaultItem; }

void List::Render(int index, Ptr<Widget> cell) {
  // A reused virtual cell may still show the selection of its former item, so it is set even when
  // nothing is selected.
  if (selectedIndex >= 0 || isVirtual) ShowSelection(index, cell);
  Guarded([&] { CallIfSet(itemRenderer, index, cell); });
}

Ptr<Widget> List::CellOf(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return isVirtual ? Ptr<Widget>(slots[index].cell) : ChildAt(index);
}

int List::IndexOf(Ptr<const Widget> widget) const {
  while (widget && widget->Parent() != this) widget = widget->Parent();
  if (!widget) return -1;
  if (!isVirtual) return ChildIndex(widget);
  // Children of a virtual list are only the cells in view: with items 40 to 45 showing, child 0 is
  // item 40.
  const auto slot = std::ranges::find(slots, widget.Get(), [](const Slot& each) { return each.cell.Get(); });
  return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
}

Ptr<Widget> List::TakeFromPool(std::string_view url) {
  if (url.empty()) url = defaultItem;
  std::erase_if(pool, [](const Ref<Component>& cell) { return !cell.IsAlive(); });
  // Newest first: cells of one kind returned as 2, 1, 0 come out as 0, 1, 2, which SetVirtualCount
  // counts on.
  for (int i = Count(pool) - 1; i >= 0; --i) {
    const Ptr<Component> cell = pool[i];
    if (!IsOfItem(*cell, url)) continue;
    pool.erase(pool.begin() + i);
    return cell;
  }
  // A list that its layout leaves out has no item, and stays empty.
  if (url.empty() && !IsPlaced()) return nullptr;
  const Ptr<Widget> cell = CreateObject(url);
  // Only new cells get the size; pooled ones keep theirs.
  if (cell && cellSize) cell->SetSize(*cellSize);
  return cell;
}

void List::ReturnToPool(Ptr<Widget> cell) {
  RemoveChild(cell);
  const Ptr<Component> component = As<Component>(cell);
  // Without an item address, a cell could never be matched in TakeFromPool again.
  if (!component || component->ItemUrl().empty()) return cell->Dispose();
  pool.emplace_back(component);
}

Ptr<Widget> List::AddItemFromPool(std::string_view url) {
  const Ptr<Widget> cell = TakeFromPool(url);
  if (!cell) return nullptr;
  AddChild(cell);
  ShowSelection(ChildCount() - 1, cell);
  return cell;
}

void List::RemoveChildToPool(Ptr<Widget> cell) {
  if (isVirtual) throw Fault("A virtual list's cells follow its item count");
  if (cell->Parent() == this) ReturnToPool(cell);
}

void List::RemoveChildrenToPool() { SetItemCount(0); }

void List::SetVirtual(bool value) {
  if (value == isVirtual) return;
  // Must run before the flag flips, because SetItemCount picks its way of clearing by the old
  // mode.
  SetItemCount(0);
  isVirtual = value;
  if (isVirtual && !Scroll()) EnableScrolling(RunsAcross() ? Axis::Horizontal : Axis::Vertical);
}

void List::OnDispose() {
  // Pooled cells have no parent, so disposing the children would not reach them.
  for (const Ref<Component>& cell : std::exchange(pool, {})) {
    if (cell) cell->Dispose();
  }
  slots.clear();
  Component::OnDispose();
}

void List::SetFlow(const Flow& value) {
  flow = value;
  InvalidateLayout();
}

void List::SetFoldsHidden(bool value) {
  foldsHidden = value;
  InvalidateLayout();
}

Vec2 List::Arrange() { return isVirtual ? PlaceSlots() : PlaceCells(); }

Vec2 List::PlaceCells() {
  std::vector<Ptr<Widget>> cells = Children();
  // Filtered before measuring, so that corners and cells keep matching indices.
  if (foldsHidden) std::erase_if(cells, [](Ptr<Widget> cell) { return !cell->IsShown(); });
  std::vector<Vec2> sizes;
  for (const Ptr<Widget> cell : cells) sizes.push_back(cell->Size());
  const Flow::Result placed = flow.Place(sizes, Size());
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetTopLeft(placed.corners[i]);
  return placed.extent;
}

Vec2 List::PlaceSlots() {
  std::vector<Vec2> sizes;
  for (Slot& slot : slots) {
    // The measured size stays in the slot after its cell has gone, so content does not jump back
    // to the guess.
    if (slot.cell) slot.size = slot.cell->Size();
    sizes.push_back(slot.size);
  }
  const Flow::Result placed = flow.Place(sizes, Size());
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].corner = placed.corners[i];
    if (slots[i].cell) slots[i].cell->SetTopLeft(placed.corners[i]);
  }
  return placed.extent;
}

void List::OnScrolled() {
  // EnsureLayout inside FillView may report scrolling again; the flag stops it from starting a
  // second fill.
  if (isVirtual && !filling) FillView();
}

void List::FillView() {
  filling = true;
  Guarded([this] {
    // Say the view is 300 long, the guess 100, and cells render at 50 without gaps. Items 0 to 2
    // get cells first, then 3 and 4, then 5; the fourth round finds nothing new and ends the loop.
    for (int round = 0; round < kMostFillRounds && AssignCells(); ++round) EnsureLayout();
  });
  filling = false;
}

/// Gives cells to the items in view and to no others. Returns whether any item got one.
bool List::AssignCells() {
  const Rect view = ViewBox();
  const auto isInView = [&](const Slot& slot) {
    const int axis = RunsAcross() ? 0 : 1;
    // An item that only touches the edge of the view is outside it.
    return slot.corner[axis] < view.Max()[axis] && slot.corner[axis] + slot.size[axis] > view.Min()[axis];
  };
  // Cells that left the view go back first, so that the next loop can reuse them.
  for (Slot& slot : slots) {
    if (slot.cell.IsAlive() && !isInView(slot)) ReturnToPool(std::exchange(slot.cell, nullptr));
  }
  bool assigned = false;
  // Counts only the items in view, which keeps the children in item order.
  for (int i = 0, childIndex = 0; i < Count(slots); ++i) {
    if (!isInView(slots[i])) continue;
    if (!slots[i].cell.IsAlive()) {
      const Ptr<Widget> cell = TakeFromPool(UrlOf(i));
      if (!cell) break;
      slots[i].cell = cell;
      AddChildAt(cell, childIndex);
      cell->SetTopLeft(slots[i].corner);
      Render(i, cell);
      assigned = true;
    }
    ++childIndex;
  }
  return assigned;
}

Rect List::ViewBox() const {
  const Vec2 corner = Scroll() ? Scroll()->Offset() : Vec2(0);
  return {corner.x, corner.y, Width(), Height()};
}

Rect List::BoxOf(int index) const {
  const Vec2 corner = isVirtual ? slots.at(index).corner : ChildAt(index)->TopLeft();
  const Vec2 extent = isVirtual ? slots.at(index).size : ChildAt(index)->Size();
  return {corner.x, corner.y, extent.x, extent.y};
}

std::vector<Vec2> List::ItemCorners() const {
  std::vector<Vec2> corners;
  // Without the margin, the first item snaps to offset 0: a corner at 10 less a margin of 10.
  for (int i = 0; i < ItemCount(); ++i) corners.push_back(BoxOf(i).Min() - flow.margin);
  return corners;
}

void List::ResizeToFit(int count) {
  EnsureLayout();
  count = count < 0 ? ItemCount() : std::min(count, ItemCount());
  std::vector<Vec2> sizes;
  for (int i = 0; i < count; ++i) {
    // Folded cells are left out as in PlaceCells, or the list would keep room for them.
    if (isVirtual || !foldsHidden || ChildAt(i)->IsShown()) sizes.push_back(BoxOf(i).Size());
  }
  const Vec2 extent = flow.Place(sizes, Size()).extent;
  // Only the running direction changes: a column of three cells of 50 with gaps of 10 and no
  // margin becomes 170 high.
  ResizeAround(GetAnchors().own, RunsAcross() ? Vec2(extent.x, Height()) : Vec2(Width(), extent.y));
  EnsureLayout();
}

void List::ScrollToView(int index, bool animated, bool toStart) {
  if (!Scroll() || index < 0 || index >= ItemCount()) return;
  EnsureLayout();
  Scroll()->ScrollToView(BoxOf(index), animated, toStart);
  // The items that came into view may have had other sizes than guessed.
  if (isVirtual && !animated && index < ItemCount()) Scroll()->ScrollToView(BoxOf(index), false, toStart);
}

int List::FirstIndexInView() {
  EnsureLayout();
  for (int i = 0; i < ItemCount(); ++i) {
    // An item that is partly in view counts.
    if (!BoxOf(i).Intersection(ViewBox()).IsEmpty()) return i;
  }
  return -1;
}

void List::SetSelectedIndex(int index) {
  selectedIndex = index >= 0 && index < ItemCount() ? index : -1;
  // Visits every item, so the former selection is cleared too. Virtual items without a cell get
  // their state from Render later.
  for (int i = 0; i < ItemCount(); ++i) ShowSelection(i, CellOf(i));
}

void List::ShowSelection(int index, Ptr<Widget> cell) const {
  if (const Ptr<Button> button = As<Button>(cell)) button->SetSelected(index == selectedIndex);
}

void List::OnClicked(TouchEvent& event) {
  // The target may lie deep inside a cell; a click on the list's empty area gives -1.
  const int index = IndexOf(event.target);
  if (index < 0) return;
  // Selects before emitting, so handlers already read the new SelectedIndex.
  if (selectsOnClick) SetSelectedIndex(index);
  event.item = CellOf(index);
  onClickItem.Emit(event);
}

}  // namespace ui
