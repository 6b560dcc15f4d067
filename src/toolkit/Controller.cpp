/*
 * Keeps a selected page as an index and a name that change together. SetIndex, SetPage and Select
 * all end in Change, which stores both before it emits anything, so handlers read the new state.
 */
#include "toolkit/Controller.h"

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace ui {

Controller::Controller(std::string name, const std::vector<std::string>& pages)
    : name(std::move(name)), pages(pages), page(pages.empty() ? "0" : pages.front()) {}

void Controller::SetIndex(int value) {
  value = pages.empty() ? std::max(value, 0) : Clamp(value, 0, Count(pages) - 1);
  // In an open controller one index can go with two names: after SetPage("gold") gives index 1,
  // SetIndex(1) must still rename the page to "1".
  if (value == index && (!pages.empty() || namesSeen.empty())) return;
  Change(value, pages.empty() ? ToText(value) : pages[value]);
}

void Controller::SetPage(std::string_view pageName) {
  if (pageName == page) return;
  if (!pages.empty()) return SetIndex(IndexOf(pages, pageName));
  if (pageName.empty()) return SetIndex(0);
  if (const std::optional<int> number = TryParseInt(pageName)) return SetIndex(*number);
  AddUnique(namesSeen, pageName);
  // Index 0 is left for the empty name, so the first new name gets 1 and the second 2.
  Change(IndexOf(namesSeen, pageName) + 1, std::string(pageName));
}

int Controller::PageCount() const { return pages.empty() ? index + 1 : Count(pages); }

bool Controller::HasPage(std::string_view pageName) const { return pages.empty() || Contains(pages, pageName); }

bool Controller::IsOn(std::string_view pageOrIndex) const {
  // With pages "up" and "down" at index 1, both "down" and "1" match.
  return HasPage(pageOrIndex) ? page == pageOrIndex : TryParseInt(pageOrIndex) == index;
}

void Controller::Select(std::string_view pageOrIndex) {
  if (HasPage(pageOrIndex)) return SetPage(pageOrIndex);
  SetIndex(TryParseInt(pageOrIndex).value_or(0));
}

void Controller::Change(int newIndex, std::string newPage) {
  if (newIndex == index && newPage == page) return;
  index = newIndex;
  page = std::move(newPage);
  onApply.Emit();
  onChanged.Emit();
}

}  // namespace ui
