// What controllers do to the children of a layout: `show`, and attributes with a value for each page.
#pragma once

#include "toolkit/package/Blueprint.h"

namespace ui {

/// Turns one value of an attribute into its setter.
using SetterMaker = std::function<Setter(const Attribute&)>;

class PageRules {
 public:
  explicit PageRules(Blueprint& blueprint) : blueprint(blueprint) {}

  /// "c1=3 type=Hero,King"
  void DeclarePages(const Attribute& pages);
  /// "c1=0,2 type!=King"
  void AddShow(int child, const Attribute& show);
  /// "a|b|c" or "Hero=a|King=b". `plain`, which may be empty, serves the pages without a value.
  /// `makeLater` must stay good for as long as the blueprint: it makes the values that hold a page's name.
  void AddValues(int child, std::string_view controller, const Attribute& values, const Setter& plain,
                 const SetterMaker& make, const SetterMaker& makeLater);
  /// Plays a transition whenever the page is selected: "c1=1".
  void AddTrigger(const std::string& transition, const Attribute& when);

 private:
  struct Condition {
    std::string controller;
    std::vector<std::string> pages;
    bool negated = false;

    bool HoldsIn(const Component& owner) const;
  };

  ControllerPlan& Find(std::string_view name, const Attribute& user);
  std::vector<std::string> ReadPages(const ControllerPlan& controller, const Attribute& list) const;
  Condition ReadCondition(const Attribute& word);

  Blueprint& blueprint;
};

}  // namespace ui
