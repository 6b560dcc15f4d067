/*
 * Merges the layouts and styles that describe one component into a single tree of elements. The
 * constructor first declares the members of the view, then TakeLayout applies the layouts from the
 * furthest base to the item's own, so that later text overrides earlier text. Add matches each
 * piece of markup to an element by name, or introduces one, and links it to its holder. Elements
 * point at each other and at `self`, so they live in a deque that only grows at its end.
 */
#include "toolkit/package/Outline.h"

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "toolkit/package/Setters.h"

namespace ui {
namespace {

constexpr int kDeepestExtension = 16;

void MarkBorrowed(Markup& markup) {
  markup.borrowed = true;
  for (Markup& child : markup.children) MarkBorrowed(child);
}

bool IsFlowTag(std::string_view tag) { return tag == "row" || tag == "column" || tag == "grid"; }

// An attribute that is present but empty counts as a list too.
bool ListsMembers(const Markup& view) {
  return view.attributes.Find("children") || view.attributes.Find("controllers") || view.attributes.Find("transitions");
}

}  // namespace

Kind KindOf(const Item& item) {
  if (item.view) return *KindNamed(item.view->tag);
  const Attribute* const kind = item.layout->attributes.Find("kind");
  if (!kind)
    item.layout->place.Fail(fmt::format("there is no view {}; an item without a class needs a kind", item.name));
  // Only the check matters here; the position is dropped. It refuses kinds that KindNamed may know
  // but an item without a class can't have.
  kind->Choice({"component", "button", "bar", "combo"});
  return *KindNamed(kind->value);
}

Outline::Outline(LayoutScope outerScope, const Item* item, Kind kind) : scope(std::move(outerScope)) {
  self.kind = kind;
  if (!item) return;
  self.place = (item->layout ? item->layout : item->view)->place;
  scope.packages.insert(scope.packages.begin(), item->package);
  // Members must be known before the layout is read, because Add looks up each `m_` name among
  // them.
  if (item->view) DeclareMembers(*item);
  TakeLayout(*item, 0);
}

const Item* Outline::BaseOf(const Item& item) {
  const Attribute* const base = item.view ? item.view->attributes.Find("extends") : nullptr;
  return base ? &scope.FindItem(*base) : nullptr;
}

void Outline::DeclareMembers(const Item& item) {
  const Item* const base = BaseOf(item);
  // A view that names any of the three lists replaces all of its base's lists; one that names none
  // takes them over whole.
  const Markup& view = base && !ListsMembers(*item.view) ? *base->view : *item.view;
  controllerMembers = SplitNonEmpty(view.attributes.Value("controllers"), ' ');
  transitionMembers = SplitNonEmpty(view.attributes.Value("transitions"), ' ');
  for (const std::string& word : SplitNonEmpty(view.attributes.Value("children"), ' ')) {
    const size_t colon = word.find(':');
    // Without a colon `colon + 1` wraps round to 0, so the single word is both the name and the
    // kind. With one, "title:text" gives the name "title" and the kind "text".
    const Attribute kind{"children", word.substr(colon + 1), view.place};
    Element& member = elements.emplace_back(Element{.name = word.substr(0, colon), .place = self.place});
    if (!KindNamed(kind.value)) member.item = &scope.FindItem(kind);
    member.kind = member.item ? KindOf(*member.item) : *KindNamed(kind.value);
    childMembers.push_back(&member);
  }
}

void Outline::TakeLayout(const Item& item, int depth) {
  // A chain of extensions that returns to its start is caught here, at depth 17, and not by
  // remembering the items visited.
  if (depth > kDeepestExtension) self.place.Fail(item.name + " extends itself");
  AddUnique(scope.packages, item.package);
  // A view without a layout borrows that of the view it extends. The greater depth marks it as
  // borrowed.
  if (!item.layout) {
    if (const Item* const base = BaseOf(item)) TakeLayout(*base, depth + 1);
    return;
  }
  if (const Attribute* const base = item.layout->attributes.Find("extends"))
    TakeLayout(scope.FindItem(*base), depth + 1);
  Markup layout = scope.Styled(*item.layout);
  if (depth > 0) MarkBorrowed(layout);
  self.attributes.SetAll(layout.attributes);
  laidOut = true;
  // Set after the call for the base layout, since that call leaves it false.
  isBorrowing = depth > 0;
  Extend(layout.children);
  isBorrowing = false;
}

void Outline::Extend(const std::vector<Markup>& more) {
  for (const Markup& markup : more) Add(markup, self);
}

// An empty name finds nothing, so each unnamed piece of markup becomes an element of its own.
Element* Outline::Find(std::string_view name) {
  const auto found = std::ranges::find(elements, name, &Element::name);
  return name.empty() || found == elements.end() ? nullptr : &*found;
}

Element& Outline::Introduce(const Markup& markup, std::string_view name) {
  std::optional<Kind> kind = KindNamed(markup.tag);
  if (IsFlowTag(markup.tag)) kind = Kind::Group;
  if (markup.tag == "use") kind = Kind::Component;
  if (!kind) markup.place.Fail(fmt::format("<{}> is no kind of element", markup.tag));
  return elements.emplace_back(Element{.name = std::string(name), .kind = *kind});
}

void Outline::Add(const Markup& written, Element& holder) {
  const Markup markup = scope.Styled(written);
  const bool isMember = markup.tag.starts_with("m_");
  const std::string_view called = isMember ? std::string_view(markup.tag) : markup.attributes.Value("name");
  const std::string_view name = WithoutMemberPrefix(called);
  if (isMember && Contains(transitionMembers, name)) return transitions.push_back(markup);

  Element* element = Find(name);
  if (!element && isMember) {
    // Markup that came with a style or a base layout may name members that this view lacks, so
    // only the view's own text fails.
    if (!markup.borrowed) markup.place.Fail(fmt::format("there is no child or transition {} here", markup.tag));
    // What the missing member would have held stays.
    for (const Markup& child : markup.children) {
      if (Find(WithoutMemberPrefix(child.tag))) Add(child, holder);
    }
    return;
  }
  // From here on `name` differs from `called` only if a `name` attribute starts with the member
  // prefix, which promises a member that exists.
  if (!element && name != called && !isBorrowing) markup.place.Fail(fmt::format("there is no child {} here", called));
  if (!element && name != called) return;
  if (!element) element = &Introduce(markup, name);
  // Naming a placed element again at the top level changes its attributes but leaves it where it
  // is. Naming it inside another element moves it there, behind what that one already holds.
  if (!element->holder || (&holder != &self && &holder != element->holder)) {
    // Checked before linking, as a ring of holders would make this walk endless.
    for (const Element* outer = &holder; outer; outer = outer->holder) {
      if (outer == element) markup.place.Fail(element->name + " is placed inside itself");
    }
    if (element->holder) RemoveFirst(element->holder->held, element);
    element->holder = &holder;
    holder.held.push_back(element);
  }
  element->place = markup.place;
  // Set before the written attributes, so that an explicit `flow` wins over the tag.
  if (IsFlowTag(markup.tag)) element->attributes.Set({"flow", markup.tag, markup.place});
  element->attributes.SetAll(markup.attributes);
  // The content of a component is kept as markup and not resolved among this outline's elements.
  if (IsA(element->kind, Kind::Component)) return Append(element->inside, markup.children);
  for (const Markup& child : markup.children) Add(child, *element);
}

}  // namespace ui
