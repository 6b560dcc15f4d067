/*
 * Compiles an item into a blueprint, the flat plan that Builder carries out. Compile starts a
 * Compiler, whose Outline gathers the elements; Run then declares controllers and transitions,
 * adds children depth first, and ends with transition tracks and the component's own attributes.
 * Attributes become a box, setters, page rules or motions. A nested component uses the library's
 * shared blueprint, unless the layout puts something inside it: then another Compiler makes a
 * variant that the outer blueprint owns.
 */
#include "toolkit/package/Compiler.h"

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "toolkit/Packages.h"
#include "toolkit/package/Motions.h"
#include "toolkit/package/Outline.h"
#include "toolkit/package/PageRules.h"
#include "toolkit/package/Setters.h"

namespace ui {
namespace {

const Vec2 kSizeWithoutLayout{100, 100};
constexpr int kDeepestVariant = 32;

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool IsBox(std::string_view attribute) { return attribute == "box" || attribute == "size"; }

/// Setters run in the order written, but for those that others build on and those that build on others.
int Turn(const Attribute& attribute) {
  if (IsAmong(attribute.name, {"scroll", "mode"})) return 0;
  return IsAmong(attribute.name, {"count", "text"}) ? 2 : 1;
}

// "n12" is one, "name" is not. Such members are not reported when a layout leaves them out.
bool IsSerialName(std::string_view name) { return name.starts_with('n') && TryParseInt(name.substr(1)); }

// The marks "btn* icon" cover "btnOk", "btn" and "icon", but not "icons". A lone "*" covers every
// name.
bool IsMarkedEmpty(std::string_view name, std::string_view marks) {
  return std::ranges::any_of(SplitNonEmpty(marks, ' '), [name](std::string_view mark) {
    mark = WithoutMemberPrefix(mark);
    return mark.ends_with('*') ? name.starts_with(mark.substr(0, mark.size() - 1)) : name == mark;
  });
}

// Makes one blueprint: Run moves it out, so an instance is good for a single run. `depth` is 0 for
// an item itself and goes up by one for each variant within a variant.
class Compiler {
 public:
  Compiler(LayoutScope outerScope, const Item* item, Kind kind, int depth)
      : blueprint(std::make_unique<Blueprint>()),
        outline(std::move(outerScope), item, kind),
        scope(outline.scope),
        pages(*blueprint),
        depth(depth) {
    // A variant's scope is a copy of the outer one and still points at the outer blueprint, so it
    // has to be turned to this one before flaws are noted.
    scope.notes = blueprint.get();
    blueprint->kind = kind;
    if (item) blueprint->url = item->url;
  }

  /// Takes on what an element that stands for this component has nested in it.
  void Customise(const Element& instance) {
    // Variants bypass the library's own check for items that contain themselves, so without this
    // limit an item customised inside itself would recurse without end. Depth 32 still passes, 33
    // fails.
    if (depth > kDeepestVariant) instance.place.Fail("the item contains itself");
    outline.Extend(instance.inside);
    outline.laidOut = true;
    // Kept until Run, which declares these pages after the item's own.
    if (const Attribute* const own = instance.attributes.Find("pages")) extraPages = *own;
  }

  std::unique_ptr<Blueprint> Run() {
    // Comes first because a `play.name` attribute on a child looks its transition up by name.
    DeclareControllersAndTransitions();
    for (Element* element : outline.self.held) AddChild(*element, kSelf);
    for (Element* member : outline.childMembers) {
      // A member without a holder has no place in the layout, but the class still expects it, so
      // it is added as well. The others were added along with their holders, which gives IndexOf
      // an index for them too.
      if (!member->holder) AddChild(*member, kSelf);
      blueprint->childMembers.push_back(IndexOf(order, member));
    }
    // Tracks find their targets among the children, so the children must be complete by now.
    for (const Markup& transition : outline.transitions) AddTransition(transition);
    AddSelf();
    return std::move(blueprint);
  }

 private:
  void DeclareControllersAndTransitions() {
    for (const std::string& name : outline.controllerMembers) blueprint->controllers.push_back({name});
    for (const std::string& name : outline.transitionMembers) blueprint->transitions.push_back({name});
    // Counted while the lists hold nothing but members. Whatever is appended later, such as the
    // transition of a bare `play`, stays outside the count, and BindMembers does not pass it on.
    blueprint->controllerMembers = Count(blueprint->controllers);
    blueprint->transitionMembers = Count(blueprint->transitions);
    if (const Attribute* const declared = outline.self.attributes.Find("pages")) pages.DeclarePages(*declared);
    if (extraPages) pages.DeclarePages(*extraPages);
  }

  void AddSelf() {
    const Attribute* const size = outline.self.attributes.Find("size");
    blueprint->laidOut = outline.laidOut;
    // The written size wins; otherwise a laid out component starts at screen size and one without
    // a layout at 100 x 100.
    blueprint->size = size ? size->Pair() : outline.laidOut ? kScreenSize : kSizeWithoutLayout;
    // Nothing shows of a view without a layout, so it must not be in the way either.
    if (!outline.laidOut) outline.self.attributes.Set({"through", "true"});
    // Has to follow the `through` above for that to become a setter. The empty box goes unused,
    // since page values set the component's own size directly.
    blueprint->setters = ReadAttributes(outline.self, kSelf, {});
  }

  // Adds the element's plan and then those of what it holds. A holder thus precedes its contents,
  // which Builder relies on when it creates children and when it settles groups backwards.
  void AddChild(Element& element, int holder) {
    const int index = Count(order);
    order.push_back(&element);
    ChildPlan plan{.name = element.name, .holder = holder, .placed = element.holder != nullptr};
    if (IsA(element.kind, Kind::Component)) plan.inside = &Inside(element);
    // Read after Inside, which may replace the element's kind with that of its `item`.
    plan.kind = element.kind;
    if (plan.placed) {
      // The order matters: a default may bring a size that ReadBox needs, and ReadBox may set
      // `fit`, which ReadAttributes has to see.
      AddDefaults(element);
      plan.box = ReadBox(element, plan.inside);
      // With neither a size nor a flow, a group takes its bounds from its members once these are
      // built.
      plan.wrapsMembers = element.kind == Kind::Group && !plan.box.hasSize && !element.attributes.Find("flow");
      plan.setters = ReadAttributes(element, index, plan.box);
    } else {
      // An unplaced member gets a fixed size, its item's or 100 x 100, and none of its attributes
      // are read.
      plan.box = {.anchors = {}, .extraSize = plan.inside ? plan.inside->size : kSizeWithoutLayout};
      plan.markedEmpty = IsMarkedEmpty(element.name, outline.self.attributes.Value("empty"));
      if (!plan.markedEmpty) NoteIfForgotten(element);
    }
    blueprint->children.push_back(std::move(plan));
    for (Element* held : element.held) AddChild(*held, index);
  }

  void NoteIfForgotten(const Element& member) {
    // What is wrong with an item is said of the item, not of each layout that changes it.
    if (!outline.laidOut || IsSerialName(member.name) || depth > 0) return;
    blueprint->flaws.push_back(member.place.Describe("m_" + member.name + " is neither placed nor marked empty"));
  }

  /// The blueprint of a child that has children. An `item` also settles the element's kind.
  const Blueprint& Inside(Element& element) {
    // On a list, `item` is an ordinary attribute that becomes a setter.
    const Attribute* const name = element.kind == Kind::List ? nullptr : element.attributes.Find("item");
    if (name) {
      const Item& item = scope.FindItem(*name);
      // An item may be named once, and its kind must be the member's or derive from it: a button
      // member can take a combo item, but a combo member cannot take a button.
      if (element.item || !IsA(KindOf(item), element.kind)) name->Fail("that item cannot stand for this member");
      element.item = &item;
      element.kind = KindOf(item);
    }
    // With nothing nested in it, the element shares the item's one blueprint and no variant is
    // made.
    if (element.item && element.inside.empty()) return scope.library->BlueprintOf(*element.item);
    Compiler variant(scope, element.item, element.kind, depth + 1);
    variant.Customise(element);
    return *blueprint->variants.emplace_back(variant.Run());
  }

  /// Puts what the element's kind starts from under what is written.
  void AddDefaults(Element& element) const {
    Attributes all;
    const Markup* const textStyle = scope.library->FindShared("style", "text");
    if (IsA(element.kind, Kind::Text) && textStyle) all = textStyle->attributes;
    if (element.kind == Kind::List) {
      // A list scrolls along its flow, x for a row and y otherwise, unless it has a `scroll` of
      // its own.
      all.Set({"scroll", element.attributes.Value("flow") == "row" ? "x" : "y", element.place});
    }
    all.SetAll(element.attributes);
    element.attributes = std::move(all);
  }

  // The element must have a holder. With no size it fills that holder, as the default anchors have
  // size (1, 1). An item, a positioned element or one in a flow gets a fixed size instead: with
  // anchor size (0, 0), SizeIn yields `extraSize` whatever the room.
  Box ReadBox(Element& element, const Blueprint* inside) const {
    Box box;
    for (const Attribute& attribute : element.attributes) {
      if (IsBox(attribute.name)) box.Read(attribute);
    }
    const bool inFlow = element.holder->attributes.Find("flow") || outline.self.kind == Kind::List;
    if (box.hasSize || !(element.item || box.hasPosition || inFlow)) return box;
    box.anchors.size = {0, 0};
    box.extraSize = element.item ? inside->size : NaturalSize(element);
    return box;
  }

  // Text starts at zero and gets `fit` to grow by. Anything else takes the size of its `src`
  // picture, or zero if that picture is not found.
  Vec2 NaturalSize(Element& element) const {
    if (IsA(element.kind, Kind::Text)) {
      element.attributes.Set({"fit", "grow", element.place});
      return {0, 0};
    }
    const Attribute* const source = element.attributes.Find("src");
    if (!source) element.place.Fail("this needs a size");
    const SpriteHandle picture = FindPicture(scope.PictureUrl(*source));
    return picture ? picture->size : Vec2(0);
  }

  // Sends each attribute one of four ways: motions for `play`, page values for a dotted name, a
  // page rule for `show`, a setter for the rest. It works on a sorted copy, so the element keeps
  // its written order.
  std::vector<Setter> ReadAttributes(const Element& element, int index, const Box& box) {
    std::vector<Attribute> attributes(element.attributes.begin(), element.attributes.end());
    std::ranges::stable_sort(attributes, {}, Turn);
    std::vector<Setter> setters;
    for (const Attribute& attribute : attributes) {
      // "size.tab" splits into the name "size" and the subject "tab", a controller. After `play`,
      // the subject is a transition.
      const size_t dot = attribute.name.find('.');
      const std::string name = attribute.name.substr(0, dot);
      const std::string subject = dot == std::string::npos ? "" : attribute.name.substr(dot + 1);
      if (name == "play") {
        AddMotions(subject.empty() ? AddOwnTransition() : FindTransition(subject, attribute), index, attribute, scope);
        if (!element.attributes.Find("pivot")) setters.push_back(CentrePivot(element));
      } else if (!subject.empty()) {
        AddPageValues(element, index, box, subject, {name, attribute.value, attribute.place});
      } else if (name == "show") {
        pages.AddShow(index, attribute);
      } else if (!IsStructural(element, name)) {
        setters.push_back(MakeSetter(element.kind, attribute, scope));
      }
    }
    return setters;
  }

  /// Whether an attribute has been dealt with by the time that setters are made.
  bool IsStructural(const Element& element, std::string_view name) const {
    // MakeSetter must not see these: ReadBox, Styled, Inside and the declarations of pages have
    // their own use for them.
    if (IsBox(name) || IsAmong(name, {"name", "style"})) return true;
    if (&element == &outline.self) return IsAmong(name, {"kind", "extends", "empty", "pages"});
    return IsA(element.kind, Kind::Component) && element.kind != Kind::List && IsAmong(name, {"item", "pages"});
  }

  Setter CentrePivot(const Element& element) const { return MakeSetter(element.kind, {"pivot", "c"}, scope); }

  void AddPageValues(const Element& element, int index, const Box& box, std::string_view controller,
                     const Attribute& values) {
    // The scope, kind and box are copied into the maker, so it does not depend on the element or
    // on locals here.
    const auto maker = [kind = element.kind, box, index](const LayoutScope& names) -> SetterMaker {
      return [=](const Attribute& value) -> Setter {
        if (!IsBox(value.name)) return MakeSetter(kind, value, names);
        if (index == kSelf) return [size = value.Pair()](Widget& widget) { widget.SetSize(size); };
        // Starts from a copy of the plain box, so one page's change does not carry over into
        // another's.
        Box changed = box;
        changed.Read(value);
        return [changed](Widget& widget) { changed.Apply(widget); };
      };
    };
    // The value without a page: the plain box, else the attribute as written without a dot, else a
    // neutral value. It stays empty if there is none of these.
    Setter plain;
    if (IsBox(values.name) && index != kSelf) {
      plain = [box](Widget& widget) { box.Apply(widget); };
    } else if (const Attribute* const written = element.attributes.Find(values.name)) {
      plain = maker(scope)(*written);
    } else if (const std::optional<std::string_view> neutral = NeutralValue(values.name)) {
      plain = maker(scope)(values.With(*neutral));
    }
    // The last scope leaves `notes` null, so pictures missing through that maker are not recorded
    // as flaws.
    pages.AddValues(index, controller, values, plain, maker(scope), maker({scope.library, scope.packages}));
  }

  TransitionPlan& AddOwnTransition() {
    return blueprint->transitions.emplace_back(TransitionPlan{.playsAtOnce = true});
  }

  TransitionPlan& FindTransition(std::string_view name, const Attribute& user) {
    const auto found = std::ranges::find(blueprint->transitions, name, &TransitionPlan::name);
    if (found == blueprint->transitions.end()) user.Fail(fmt::format("there is no transition {}", name));
    return *found;
  }

  void AddTransition(const Markup& markup) {
    TransitionPlan& plan = FindTransition(WithoutMemberPrefix(markup.tag), {});
    for (const Markup& track : markup.children) {
      if (track.tag != "track") track.place.Fail("a transition holds only tracks");
      const Attribute* const target = track.attributes.Find("target");
      // A track without a target moves the component itself.
      AddTracks(plan, target ? FindChild(*target) : kSelf, track);
    }
    for (const Attribute& attribute : markup.attributes) {
      if (attribute.name == "auto") {
        plan.playsAtOnce = attribute.Flag();
      } else if (attribute.name == "times") {
        plan.times = ToInt(attribute.Number());
      } else if (attribute.name == "when") {
        pages.AddTrigger(plan.name, attribute);
      } else {
        attribute.Fail("a transition has no such attribute");
      }
    }
  }

  // The position in `order` is also the index in the blueprint's children. Of several children
  // with one name, the first is found.
  int FindChild(const Attribute& name) const {
    const auto found = std::ranges::find(order, WithoutMemberPrefix(name.value), &Element::name);
    if (found == order.end()) name.Fail("there is no such child");
    return static_cast<int>(found - order.begin());
  }

  std::unique_ptr<Blueprint> blueprint;
  Outline outline;
  // Refers into `outline`, which therefore has to be declared, and so constructed, before it.
  LayoutScope& scope;
  PageRules pages;
  std::optional<Attribute> extraPages;
  std::vector<Element*> order;  // In step with the blueprint's children.
  int depth;
};

}  // namespace

std::unique_ptr<Blueprint> Compile(Library& library, const Item& item) {
  return Compiler({&library}, &item, KindOf(item), 0).Run();
}

}  // namespace ui
