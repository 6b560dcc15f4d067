// A set of pages of which one is selected. The layout says what each page shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace ui {

class Controller : public Object {
 public:
  /// Without pages it is open: it takes any index and any name. `pages` must outlive it.
  Controller(std::string name, const std::vector<std::string>& pages);

  int Index() const { return index; }
  /// An index out of range is clamped.
  void SetIndex(int value);
  const std::string& Page() const { return page; }
  /// An unknown name selects page 0.
  void SetPage(std::string_view pageName);
  /// An open controller counts the pages up to the selected one.
  int PageCount() const;
  bool HasPage(std::string_view pageName) const;
  /// Whether a layout's word for a page, its name or else its index, means the selected one.
  bool IsOn(std::string_view pageOrIndex) const;
  /// Selects by such a word.
  void Select(std::string_view pageOrIndex);

  const std::string name;
  Event<> onChanged;
  /// For the toolkit: runs before onChanged, and game code cannot clear it by accident.
  Event<> onApply;

 private:
  void Change(int newIndex, std::string newPage);

  const std::vector<std::string>& pages;
  std::vector<std::string> namesSeen;  // An open controller numbers names as it meets them.
  int index = 0;
  std::string page;
};

}  // namespace ui
