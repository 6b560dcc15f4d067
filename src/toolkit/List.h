// Cells in a row, a column or a grid, taken from a pool and filled by a renderer. A virtual list has cells only for the
// items in view.
#pragma once

#include <functional>

#include "toolkit/Component.h"
#include "toolkit/Flow.h"
#include "toolkit/ScrollPane.h"

namespace ui {

class List : public Component {
 public:
  /// Fills a cell. Cells are reused, so it must set everything, and wire clicks with Set rather than Add.
  std::function<void(int index, Ptr<Widget> cell)> itemRenderer;
  /// The address of an item's cell, where the default item will not do.
  std::function<std::string(int index)> itemProvider;
  /// Sets a renderer that gets its cells as their view class: `SetRenderer<UI_Cell>([](int, Ptr<UI_Cell>) {...})`.
  template <class Cell, class Renderer>
  void SetRenderer(Renderer renderer) {
    itemRenderer = [renderer](int index, Ptr<Widget> cell) { renderer(index, Cast<Cell>(cell)); };
  }
  const std::string& DefaultItem() const { return defaultItem; }
  void SetDefaultItem(std::string url) { defaultItem = std::move(url); }
  /// The size that cells made from now on get in place of their item's own.
  void SetCellSize(Vec2 size) { cellSize = size; }

  int ItemCount() const;
  /// Runs the renderer at once and in order, also for the same count.
  void SetItemCount(int count);
  /// Renders all cells again.
  void Refresh() { SetItemCount(ItemCount()); }
  /// Null if the item has no cell now.
  Ptr<Widget> CellOf(int index) const;
  /// The item whose cell is or holds the widget; -1 if there is none.
  int IndexOf(Ptr<const Widget> widget) const;

  /// Without an address, the default item. Null if there is no such item.
  Ptr<Widget> AddItemFromPool(std::string_view url = {});
  void RemoveChildToPool(Ptr<Widget> cell);
  void RemoveChildrenToPool();

  bool IsVirtual() const { return isVirtual; }
  /// Switching empties the list.
  void SetVirtual(bool value = true);

  const Flow& GetFlow() const { return flow; }
  void SetFlow(const Flow& value);
  /// Whether hidden cells give up their room.
  void SetFoldsHidden(bool value);
  /// Takes the length of its first `count` items: of all by default.
  void ResizeToFit(int count = -1);
  /// Scrolls as little as shows the item, or with `toStart` until it stands first.
  void ScrollToView(int index, bool animated = false, bool toStart = false);
  int FirstIndexInView();

  /// -1 for none. Cells that are check or radio buttons show it.
  int SelectedIndex() const { return selectedIndex; }
  void SetSelectedIndex(int index);
  void SetSelectsOnClick(bool value) { selectsOnClick = value; }

  /// After the cell's own click and before the list's. The event's `item` is the cell.
  Event<TouchEvent&> onClickItem;

 protected:
  bool PlacesChildren() const override { return true; }
  Vec2 Arrange() override;
  void OnClicked(TouchEvent& event) override;
  void OnDispose() override;
  void OnScrolled() override;
  std::vector<Vec2> ItemCorners() const override;

 private:
  /// An item of a virtual list.
  struct Slot {
    Ref<Widget> cell;
    Vec2 size;  // As last rendered, or a guess.
    Vec2 corner;
  };

  std::string UrlOf(int index) const;
  Ptr<Widget> TakeFromPool(std::string_view url);
  void ReturnToPool(Ptr<Widget> cell);
  void Render(int index, Ptr<Widget> cell);
  void ShowSelection(int index, Ptr<Widget> cell) const;
  void SetRealCount(int count);
  void SetVirtualCount(int count);
  Vec2 PlaceCells();
  Vec2 PlaceSlots();
  void FillView();
  bool AssignCells();
  bool RunsAcross() const { return flow.kind == Flow::Kind::Row; }
  Rect BoxOf(int index) const;
  Rect ViewBox() const;

  Flow flow{.kind = Flow::Kind::Column};
  std::string defaultItem;
  std::optional<Vec2> cellSize;
  std::vector<Ref<Component>> pool;
  std::vector<Slot> slots;
  int selectedIndex = -1;
  bool isVirtual = false;
  bool foldsHidden = false;
  bool selectsOnClick = true;
  bool filling = false;
};

}  // namespace ui
