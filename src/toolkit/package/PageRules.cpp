/*
 * Compiles attributes that depend on controller pages into rules stored in the blueprint's
 * controller plans. Text is parsed and checked here, and each rule keeps copies of what it needs,
 * because it is applied later to a built component. DeclarePages should come first: without
 * declared pages ReadPages has nothing to check a page against. Conditions ask the owner for its
 * controllers when they run, so one rule can depend on several of them.
 */
#include "toolkit/package/PageRules.h"

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/Transition.h"
#include "toolkit/package/Setters.h"

namespace ui {
namespace {

struct PageValue {
  std::vector<std::string> pages;  // Empty if it goes by its position.
  // Left empty for a value that is blank and goes by position; the plain setter then takes its
  // place.
  std::function<void(const Controller&, Widget&)> apply;
};

bool IsOnAny(const Controller& controller, const std::vector<std::string>& pages) {
  return std::ranges::any_of(pages, [&](const std::string& page) { return controller.IsOn(page); });
}

/// The length of the "Hero,King" in "Hero,King=value"; 0 if the entry starts with no pages.
size_t PageListLength(const Attribute& entry) {
  if (entry.name == "page") return 0;  // Its values have an equals sign of their own.
  // The search stops at the first character that can't be in a page list, and only an equals sign
  // there counts. "Hero,King=value" gives 9, while "a b=c" stops at the space and gives 0. The
  // unsigned type matters, as isalnum is undefined for negative characters.
  const auto end =
      std::ranges::find_if(entry.value, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != ','; });
  return end != entry.value.end() && *end == '=' ? end - entry.value.begin() : 0;
}

const PageValue* ValueFor(const Controller& controller, const std::vector<PageValue>& values) {
  // Looking at the first value is enough, since AddValues refuses a mix of named and unnamed ones.
  // Pages beyond the last value share it: with three values, index 5 gets the third.
  if (values[0].pages.empty()) return &values[std::min(controller.Index(), Count(values) - 1)];
  const auto found =
      std::ranges::find_if(values, [&](const PageValue& value) { return IsOnAny(controller, value.pages); });
  return found == values.end() ? nullptr : &*found;
}

}  // namespace

bool PageRules::Condition::HoldsIn(const Component& owner) const {
  // For "type!=King" the controller must be on none of the listed pages, otherwise on at least
  // one.
  return IsOnAny(*owner.FindController(controller), pages) != negated;
}

ControllerPlan& PageRules::Find(std::string_view name, const Attribute& user) {
  name = WithoutMemberPrefix(name);
  auto found = std::ranges::find(blueprint.controllers, name, &ControllerPlan::name);
  const bool isButtonState = name == "button" && IsA(blueprint.kind, Kind::Button);
  // Only a `pages` attribute may bring a new controller into being, apart from a button's own
  // "button", which is made on first mention with the pages "up" and "down".
  if (found == blueprint.controllers.end() && !isButtonState && user.name != "pages") {
    user.Fail(fmt::format("there is no controller {}", name));
  }
  ControllerPlan& plan =
      found != blueprint.controllers.end() ? *found : blueprint.controllers.emplace_back(std::string(name));
  if (isButtonState && plan.pages.empty()) plan.pages = {"up", "down"};
  return plan;
}

void PageRules::DeclarePages(const Attribute& pages) {
  for (const std::string& word : pages.Words()) {
    const std::vector<std::string> sides = Split(word, '=');
    if (sides.size() != 2) pages.Fail("expected controller=count or controller=name,name");
    std::vector<std::string>& names = Find(sides[0], pages).pages;
    const std::optional<int> count = TryParseInt(sides[1]);
    // A repeated declaration replaces the pages. "c1=3" gives "0", "1" and "2"; "type=Hero,King"
    // gives the two names.
    names = count ? std::vector<std::string>() : Split(sides[1], ',');
    for (int i = 0; i < count.value_or(0); ++i) names.push_back(ToText(i));
  }
}

std::vector<std::string> PageRules::ReadPages(const ControllerPlan& controller, const Attribute& list) const {
  std::vector<std::string> pages = Split(list.value, ',');
  for (const std::string& page : pages) {
    // A page may be named or given by position: with the pages Hero and King, "1" passes and "2"
    // fails. A text that is no number becomes -1, which is no position.
    const bool exists = Contains(controller.pages, page) || HasIndex(controller.pages, TryParseInt(page).value_or(-1));
    if (!exists && !controller.pages.empty()) list.Fail(fmt::format("{} has no page {}", controller.name, page));
  }
  return pages;
}

PageRules::Condition PageRules::ReadCondition(const Attribute& word) {
  std::vector<std::string> sides = Split(word.value, '=');
  if (sides.size() != 2) word.Fail("expected controller=pages");
  // Splitting "type!=King" at the equals sign leaves "type!", so the mark is taken off before the
  // controller is looked up.
  const bool negated = sides[0].ends_with('!');
  if (negated) sides[0].pop_back();
  const ControllerPlan& controller = Find(sides[0], word);
  return {controller.name, ReadPages(controller, word.With(sides[1])), negated};
}

void PageRules::AddShow(int child, const Attribute& show) {
  std::vector<Condition> conditions;
  for (const std::string& word : show.Words()) conditions.push_back(ReadCondition(show.With(word)));
  const auto apply = [conditions](const Controller&, Component& owner, Widget& widget) {
    widget.SetAllowedByPage(
        std::ranges::all_of(conditions, [&](const Condition& each) { return each.HoldsIn(owner); }));
  };
  // Every controller named gets the rule with all the conditions, because a turn of any one can
  // change the result. In "c1=0,2 type!=King" a change of `type` must test c1 as well.
  for (const Condition& condition : conditions) Find(condition.controller, show).rules.push_back({child, apply});
}

void PageRules::AddTrigger(const std::string& transition, const Attribute& when) {
  const Condition condition = ReadCondition(when);
  const auto apply = [condition, transition](const Controller&, Component& owner, Widget&) {
    const Ptr<Transition> target = owner.FindTransition(transition);
    condition.HoldsIn(owner) ? target->Play() : target->Stop();
  };
  // The rule concerns the component and no child, hence kSelf; its widget argument goes unused.
  Find(condition.controller, when).rules.push_back({kSelf, apply});
}

void PageRules::AddValues(int child, std::string_view controller, const Attribute& values, const Setter& plain,
                          const SetterMaker& make, const SetterMaker& makeLater) {
  ControllerPlan& plan = Find(controller, values);
  std::vector<PageValue> entries;
  for (const std::string& text : Split(values.value, '|')) {
    Attribute entry = values.With(Trim(text));
    PageValue& value = entries.emplace_back();
    if (const size_t length = PageListLength(entry)) {
      value.pages = ReadPages(plan, entry.With(entry.value.substr(0, length)));
      // Removes the page list and its equals sign: "Hero=a" has length 4, loses 5 characters and
      // leaves "a".
      entry.value.erase(0, length + 1);
    }
    if (value.pages.empty() != entries[0].pages.empty()) values.Fail("name the pages of all values or of none");
    // The page's name is known only when the rule runs, so the setter is made anew each time:
    // "icon_{}" on Hero becomes "icon_Hero". This is why `makeLater` is copied into the rule.
    if (Contains(entry.value, "{}")) {
      value.apply = [entry, makeLater](const Controller& c, Widget& w) {
        makeLater(entry.With(ReplaceAll(entry.value, "{}", c.Page())))(w);
      };
    } else if (!entry.value.empty() || !value.pages.empty()) {
      value.apply = [setter = make(entry)](const Controller&, Widget& widget) { setter(widget); };
    }
  }
  plan.rules.push_back({child, [entries, plain](const Controller& current, Component&, Widget& widget) {
                          const PageValue* const value = ValueFor(current, entries);
                          if (value && value->apply) return value->apply(current, widget);
                          // Without a plain setter the widget keeps what the previous page gave
                          // it.
                          if (plain) plain(widget);
                        }});
}

}  // namespace ui
