// A button that drops down a list of choices and shows the chosen one as its title.
#pragma once

#include "toolkit/Button.h"

namespace ui {

class ComboBox : public Button {
 public:
  const std::vector<std::string>& Items() const { return items; }
  /// Keeps the selected index if it still fits, else selects the first.
  void SetItems(std::vector<std::string> texts);
  /// -1 for none.
  int SelectedIndex() const { return selectedIndex; }
  /// Fires no onChanged; the player's choice does.
  void SetSelectedIndex(int index);
  /// The item to drop down: a component with a list named "list".
  void SetDropdown(std::string url) { dropdownUrl = std::move(url); }

 protected:
  void OnClicked(TouchEvent& event) override;
  void OnDispose() override;

 private:
  void Open();
  void Close();
  void Choose(int index);

  std::vector<std::string> items;
  std::string dropdownUrl;
  Ref<Component> overlay;
  int selectedIndex = -1;
};

}  // namespace ui
