/*
 * Drops a list over the whole root on a tap and makes the picked entry the button's text. Open
 * builds a new overlay each time; a click on it, a choice or the button's disposal closes it. Only
 * Choose emits onChanged.
 */
#include "toolkit/ComboBox.h"

#include "engine/core/List.h"
#include "toolkit/List.h"
#include "toolkit/Packages.h"
#include "toolkit/Root.h"

namespace ui {

void ComboBox::SetItems(std::vector<std::string> texts) {
  items = std::move(texts);
  // With an empty list, 0 does not fit either, so SetSelectedIndex falls back to -1 and an empty
  // title.
  SetSelectedIndex(HasIndex(items, selectedIndex) ? selectedIndex : 0);
}

void ComboBox::SetSelectedIndex(int index) {
  selectedIndex = HasIndex(items, index) ? index : -1;
  SetText(selectedIndex < 0 ? "" : items[index]);
}

// Replaces the button's own handling, so a tap neither toggles the selection nor selects a linked
// page.
void ComboBox::OnClicked(TouchEvent&) { Open(); }

void ComboBox::OnDispose() {
  // The overlay is a child of the root, not of this button, and would otherwise stay on screen.
  Close();
  Button::OnDispose();
}

void ComboBox::Open() {
  const Ptr<Component> dropdown = dropdownUrl.empty() ? nullptr : CreateObject(dropdownUrl);
  if (!dropdown) return;
  Close();
  Root& root = Root::Instance();
  overlay = Make<Component>();
  overlay->SetSize(root.Size());
  overlay->SetSortingOrder(INT32_MAX);
  overlay->onClick.Set(this, [this] { Close(); });
  overlay->AddChild(dropdown);
  root.AddChild(overlay);

  const Vec2 below = LocalToRoot({0, Height()});
  dropdown->SetWidth(Width());
  // Moves the dropdown up if it would pass the lower edge: with a root height of 600, a dropdown
  // of 200 and a button ending at 500, it sits at 400.
  dropdown->SetPosition(below.x, std::min(below.y, root.Height() - dropdown->Height()));
  const Ptr<List> list = Cast<List>(dropdown->FindChild("list"));
  list->itemRenderer = [this](int index, Ptr<Widget> cell) { cell->SetText(items.at(index)); };
  list->onClickItem.Set(this, [this, list](TouchEvent& event) { Choose(list->IndexOf(event.item)); });
  list->SetItemCount(Count(items));
  list->SetSelectedIndex(selectedIndex);
}

void ComboBox::Close() {
  if (overlay) overlay->Dispose();
}

void ComboBox::Choose(int index) {
  // The dropdown is closed and the new index set before listeners run, so they read the new
  // choice.
  Close();
  SetSelectedIndex(index);
  onChanged.Emit();
}

}  // namespace ui
