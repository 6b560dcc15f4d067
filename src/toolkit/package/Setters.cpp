/*
 * Turns one written layout attribute into a function that applies it to a widget. MakeSetter pairs
 * the attribute with its scope and asks WidgetSetter first, then the readers whose kind the
 * widget's kind belongs to; a reader answers null for a name it does not know, which passes the
 * question on. Numbers, flags, colours and choices are parsed while the setter is made, so a bad
 * one fails before any widget is touched. What depends on the built tree, such as children,
 * controllers, siblings and scroll panes, is looked up only when the setter runs, and is then
 * reported through a stored copy of the attribute.
 */
#include "toolkit/package/Setters.h"

#include "engine/core/Text.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Controller.h"
#include "toolkit/Graph.h"
#include "toolkit/Group.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/MovieClip.h"
#include "toolkit/Packages.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextInput.h"

namespace ui {
namespace {

/// An attribute that is being turned into a setter.
struct Reading : Attribute {
  bool Is(std::string_view wanted) const { return name == wanted; }
  Color AsColor() const { return scope.FindColor(*this); }
  std::string AsPicture() const { return scope.PictureUrl(*this); }

  // Borrowed for the length of MakeSetter. Setters run later, so they capture parsed values or a
  // plain Attribute, never a Reading.
  const LayoutScope& scope;
};

/// A setter for widgets of class T.
template <class T, class Function>
Setter For(Function function) {
  // The cast is unchecked. It holds because MakeSetter offers a reader only the kinds that belong
  // to its row, so a reader must not be listed under a kind that is not a T.
  return [function](Widget& widget) { function(static_cast<T&>(widget)); };
}

// Value is deduced apart from Parameter, so the setter stores what was passed, for example a
// std::string, and converts it on each call. A method that takes a view thus gets one of a string
// that the setter keeps alive.
template <class T, class Parameter, class Value>
Setter Call(void (T::*method)(Parameter), Value value) {
  return For<T>([method, value](T& widget) { (widget.*method)(value); });
}

// Reads the whole style, changes one part and writes it all back, so several style attributes on
// one field add up instead of resetting each other.
template <class Function>
Setter ChangeStyle(Function change) {
  return For<TextField>([change](TextField& field) {
    TextStyle style = field.Style();
    change(style);
    field.SetStyle(style);
  });
}

// The pane is looked up when the setter runs, so scrolling must already be enabled on the
// component by then; otherwise the attribute fails.
template <class Function>
Setter ChangeScroll(const Attribute& attribute, Function change) {
  return For<Component>([attribute, change](Component& component) {
    if (!component.Scroll()) attribute.Fail("it does not scroll");
    change(*component.Scroll());
  });
}

// A group's flow is changed in place, while a list hands out its flow and takes it back through
// SetFlow. What is not a group is taken to be a list without a check, so only these two kinds may
// use this.
template <class Function>
Setter ChangeFlow(Function change) {
  return [change](Widget& widget) {
    if (const Ptr<Group> group = As<Group>(&widget)) return static_cast<void>(change(group->flow));
    List& list = static_cast<List&>(widget);
    Flow flow = list.GetFlow();
    change(flow);
    list.SetFlow(flow);
  };
}

/// A literal, or "@Key" for a text that is translated each time the widget is built.
template <class T>
Setter CallWithText(void (T::*method)(std::string_view), const Reading& text) {
  // A literal is fixed now, and a backslash followed by "n" in it becomes a line break. For
  // "@Common_001" only the key "Common_001" is kept, and Translate runs at each application, so
  // the text follows the language of that moment.
  if (!text.value.starts_with('@')) return Call(method, ReplaceAll(text.value, "\\n", "\n"));
  const std::string key = text.value.substr(1);
  return For<T>([method, key](T& widget) { (widget.*method)(Translate(key)); });
}

/// "left top": shares of the spare room. An axis that is not named keeps what `alignment` has.
Vec2 ReadAlignment(const Attribute& attribute, Vec2 alignment = {0.5f, 0.5f}) {
  for (const std::string& word : attribute.Words()) {
    // The order of the words carries the meaning: the quotient by 3 picks the axis and the
    // remainder, halved, the share. "right" is 2, which gives axis 0 and share 1; "top" is 3,
    // which gives axis 1 and share 0.
    const int choice = attribute.With(word).Choice({"left", "center", "right", "top", "middle", "bottom"});
    alignment[choice / 3] = static_cast<float>(choice % 3) / 2;
  }
  return alignment;
}

/// "ink 3" or "ink 0 3": a colour and its measures. "none" has neither.
std::pair<Color, Vec2> ReadColorAndMeasure(const Reading& reading) {
  if (reading.value == "none") return {Color{0, 0, 0, 0}, Vec2(0)};
  // The first blank splits the value: "ink 0 3" gives the colour "ink" and the pair 0, 3. A colour
  // with no number after it fails.
  const size_t blank = reading.value.find(' ');
  if (blank == std::string::npos) reading.Fail("expected a colour and a number");
  return {reading.scope.FindColor(reading.With(reading.value.substr(0, blank))),
          reading.With(reading.value.substr(blank)).Pair()};
}

/// "type=Hero": a controller and a page.
std::pair<std::string, std::string> ReadPageChoice(const Attribute& word) {
  // "m_type=Hero" gives "type" and "Hero": the prefix is dropped from the controller but not from
  // the page. The name is copied into a string because the view points into `sides`, which ends
  // with this function.
  const std::vector<std::string> sides = Split(word.value, '=');
  if (sides.size() != 2) word.Fail("expected controller=page");
  return {std::string(WithoutMemberPrefix(sides[0])), sides[1]};
}

// Called while a setter runs, since the controllers are those of the built component. A missing
// one is reported against the attribute that named it.
Controller& NamedController(const Component& owner, const std::string& name, const Attribute& attribute) {
  const Ptr<Controller> controller = owner.FindController(name);
  if (!controller) attribute.Fail("there is no controller " + name);
  return *controller;
}

Widget& NamedChild(const Component& owner, const Attribute& attribute) {
  const Ptr<Widget> child = owner.FindChild(WithoutMemberPrefix(attribute.value));
  if (!child) attribute.Fail("there is no such child");
  return *child;
}

/// Passes each change in a sibling's size on to `follow`. A layout itself, which has no siblings yet, names a child.
Setter FollowSibling(const Attribute& attribute, void (*follow)(Widget&, Vec2 growth)) {
  // The leader is found when the setter runs, and its size at that moment is the baseline: only
  // later changes are passed on. The callback holds plain references to both widgets, so neither
  // may go away while it is still subscribed.
  return [attribute, follow](Widget& widget) {
    Widget& leader = NamedChild(widget.Parent() ? *widget.Parent() : *Cast<Component>(&widget), attribute);
    const auto passOn = [&widget, &leader, follow, known = leader.Size(), busy = false]() mutable {
      // `known` is updated before the busy check, so a change that `follow` itself causes in the
      // leader is dropped and not added to the next growth. If the leader goes from 100 to 130
      // wide, `follow` gets 30 across and 0 down.
      const Vec2 growth = leader.Size() - std::exchange(known, leader.Size());
      if (std::exchange(busy, true)) return;  // The leader is anchored to what follows it.
      follow(widget, growth);
      busy = false;
    };
    leader.onSizeChanged.Add(&widget, std::function<void()>(passOn));
  };
}

// The corner is read before the pivot changes and put back after it, so the widget stays where it
// was whatever SetPivot does to its position.
void PivotInPlace(Widget& widget, Vec2 pivot, bool asAnchor) {
  const Vec2 corner = widget.TopLeft();
  widget.SetPivot(pivot, asAnchor);
  widget.SetTopLeft(corner);
}

// These names are asked for first and for each kind, so a name added here hides the same name in
// the readers below.
Setter WidgetSetter(const Reading& a) {
  if (a.Is("alpha")) return Call(&Widget::SetAlpha, a.Number());
  if (a.Is("rotation")) return Call(&Widget::SetRotation, a.Number());
  if (a.Is("grey")) return Call(&Widget::SetGrey, a.Flag());
  if (a.Is("visible")) return Call(&Widget::SetVisible, a.Flag());
  if (a.Is("closeHint")) return Call(&Widget::SetCloseHint, a.Flag());
  if (a.Is("z")) return Call(&Widget::SetSortingOrder, ToInt(a.Number()));
  if (a.Is("scale")) return [scale = a.Pair()](Widget& w) { w.SetScale(scale); };
  // "anchor" keeps the current pivot and "pivot" keeps the current anchor flag, so the two can be
  // applied in either order.
  if (a.Is("anchor")) return [on = a.Flag()](Widget& w) { PivotInPlace(w, w.Pivot(), on); };
  if (a.Is("pivot")) {
    return [pivot = a.value == "c" ? Vec2(0.5f) : a.Pair()](Widget& w) { PivotInPlace(w, pivot, w.PivotIsAnchor()); };
  }
  if (a.Is("touch")) {
    // Switching touch on also makes a widget that is not a component solid. Switching it off
    // leaves the solid flag as it is.
    return [on = a.Flag()](Widget& w) {
      w.SetTouchable(on);
      if (on && !As<Component>(&w)) w.SetSolid(true);
    };
  }
  // The three followers add the leader's growth to what the widget has now, so gaps and offsets
  // set elsewhere survive. "grow" takes both axes and resizes around the widget's own anchor,
  // "below" moves it by the height alone and "after" by the width alone.
  if (a.Is("grow"))
    return FollowSibling(a, [](Widget& w, Vec2 by) { w.ResizeAround(w.GetAnchors().own, w.Size() + by); });
  if (a.Is("below")) return FollowSibling(a, [](Widget& w, Vec2 by) { w.SetY(w.Y() + by.y); });
  if (a.Is("after")) return FollowSibling(a, [](Widget& w, Vec2 by) { w.SetX(w.X() + by.x); });
  return nullptr;
}

Fill ReadFill(const Attribute& attribute) {
  using enum Fill::Method;
  // The entries stand in the order of the words below, whose index picks one: "top" is 2, a
  // vertical fill from the top. "radialBack" differs from "radial" only in its last field.
  constexpr Fill kFills[] = {{Horizontal, Fill::Origin::Left}, {Horizontal, Fill::Origin::Right},
                             {Vertical, Fill::Origin::Top},    {Vertical, Fill::Origin::Bottom},
                             {Radial, Fill::Origin::Top},      {Radial, Fill::Origin::Top, false}};
  return kFills[attribute.Choice({"left", "right", "top", "bottom", "radial", "radialBack"})];
}

/// Bit 0 is across, bit 1 upside down.
int ReadFlip(const Attribute& attribute) { return attribute.Choice({"none", "x", "y", "xy"}); }

Setter ImageSetter(const Reading& a) {
  if (a.Is("src")) return Call(&Image::SetUrl, a.AsPicture());
  if (a.Is("tint")) return Call(&Image::SetTint, a.AsColor());
  if (a.Is("additive")) return Call(&Image::SetAdditive, a.Flag());
  if (a.Is("amount")) return Call(&Image::SetFillAmount, a.Number());
  if (a.Is("tile")) return For<Image>([on = a.Flag()](Image& image) { image.options.tiled = on; });
  if (a.Is("fill")) {
    // Replacing the fill would also replace its amount, so the old amount is taken from the
    // exchanged value and set again. "amount" and "fill" therefore work in either order.
    return For<Image>(
        [fill = ReadFill(a)](Image& image) { image.SetFillAmount(std::exchange(image.options.fill, fill).amount); });
  }
  if (a.Is("flip")) {
    // "y" is 2, which sets only flipY; "xy" is 3, which sets both. "none" clears both, so it also
    // undoes an earlier flip.
    return For<Image>([flip = ReadFlip(a)](Image& image) {
      image.options.flipX = flip & 1;
      image.options.flipY = flip & 2;
    });
  }
  return nullptr;
}

Setter ClipSetter(const Reading& a) {
  if (a.Is("fps")) return Call(&MovieClip::SetFramesPerSecond, a.Number());
  if (!a.Is("frames")) return nullptr;
  // The pictures are found once, while the setter is made, and each widget it is applied to gets
  // the same frames in the order written.
  std::vector<SpriteHandle> frames;
  for (const std::string& name : a.Words()) frames.push_back(FindPicture(a.scope.PictureUrl(a.With(name))));
  return Call(&MovieClip::SetFrames, frames);
}

Setter LoaderSetter(const Reading& a) {
  if (a.Is("src")) return Call(&Loader::SetUrl, a.AsPicture());
  if (a.Is("tint")) return Call(&Loader::SetTint, a.AsColor());
  if (a.Is("additive")) return Call(&Loader::SetAdditive, a.Flag());
  if (a.Is("align")) return Call(&Loader::SetAlignment, ReadAlignment(a));
  // The index of the word is cast straight to the enum, here and for the other choices like it.
  // The words must therefore keep the order of the enumerators.
  if (a.Is("fit")) return Call(&Loader::SetFit, Loader::Fit(a.Choice({"contain", "stretch", "cover", "none"})));
  if (a.Is("flip")) return For<Loader>([flip = ReadFlip(a)](Loader& loader) { loader.SetFlip(flip & 1, flip & 2); });
  return nullptr;
}

Setter TextSetter(const Reading& a) {
  if (a.Is("text")) return CallWithText(&Widget::SetText, a);
  if (a.Is("font")) return Call(&TextField::SetFontSize, a.Number());
  if (a.Is("color")) return Call(&TextField::SetColor, a.AsColor());
  if (a.Is("fit")) return Call(&TextField::SetFit, TextField::Fit(a.Choice({"none", "shrink", "grow", "height"})));
  if (a.Is("wrap")) return ChangeStyle([on = a.Flag()](TextStyle& style) { style.wrap = on; });
  if (a.Is("leading")) return ChangeStyle([gap = a.Number()](TextStyle& style) { style.lineSpacing = gap; });
  if (a.Is("align")) {
    // Doubling turns the shares 0, 0.5 and 1 into the enumerators 0, 1 and 2. "right" alone gives
    // 2 across and, as the unnamed axis stays at a half, 1 down.
    return ChangeStyle([halves = ReadAlignment(a) * 2.f](TextStyle& style) {
      style.align = TextAlign(ToInt(halves.x));
      style.verticalAlign = TextVerticalAlign(ToInt(halves.y));
    });
  }
  if (a.Is("outline")) {
    // Only the first measure counts, as the width. With "none" the width becomes 0 and the style
    // keeps its outline colour.
    return ChangeStyle([line = ReadColorAndMeasure(a)](TextStyle& style) {
      style.outlineWidth = line.second.x;
      if (style.outlineWidth > 0) style.outlineColor = line.first;
    });
  }
  if (a.Is("shadow")) {
    return ChangeStyle([shadow = ReadColorAndMeasure(a)](TextStyle& style) {
      // The measures are the offset here: "ink 0 3" puts the shadow 3 down. "none" writes a fully
      // transparent colour and no offset.
      std::tie(style.shadowColor, style.shadowOffset) = shadow;
    });
  }
  return nullptr;
}

Setter InputSetter(const Reading& a) {
  if (a.Is("prompt")) return CallWithText(&TextInput::SetPrompt, a);
  if (a.Is("limit")) return Call(&TextInput::SetMaxLength, ToInt(a.Number()));
  return nullptr;
}

Setter GraphSetter(const Reading& a) {
  if (a.Is("color")) return Call(&Graph::SetColor, a.AsColor());
  if (a.Is("radius")) return For<Graph>([radius = a.Number()](Graph& graph) { graph.shape.cornerRadius = radius; });
  if (a.Is("ellipse")) return For<Graph>([on = a.Flag()](Graph& graph) { graph.shape.ellipse = on; });
  if (!a.Is("outline")) return nullptr;
  // Unlike the outline of a text, this writes the colour even when the width is 0, so "none"
  // leaves a transparent line.
  return For<Graph>([line = ReadColorAndMeasure(a)](Graph& graph) {
    graph.shape.line = line.first;
    graph.shape.lineWidth = line.second.x;
  });
}

// Serves groups directly, and lists through the last line of ListSetter. An axis that "align" does
// not name is centred here.
Setter FlowSetter(const Reading& a) {
  if (a.Is("flow")) {
    return ChangeFlow(
        [kind = Flow::Kind(a.Choice({"none", "row", "column", "grid"}))](Flow& flow) { flow.kind = kind; });
  }
  if (a.Is("columns")) return ChangeFlow([count = ToInt(a.Number())](Flow& flow) { flow.columns = count; });
  if (a.Is("gap")) return ChangeFlow([gap = a.Pair()](Flow& flow) { flow.gap = gap; });
  if (a.Is("margin")) return ChangeFlow([margin = a.Pair()](Flow& flow) { flow.margin = margin; });
  if (a.Is("align")) return ChangeFlow([shares = ReadAlignment(a)](Flow& flow) { flow.alignment = shares; });
  if (a.Is("alignlast")) return ChangeFlow([on = a.Flag()](Flow& flow) { flow.alignsLastLine = on; });
  return nullptr;
}

// The pairs are split while the setter is made, so a malformed word fails early. A missing
// controller shows only when the setter runs, and the pages are selected in the order written.
Setter PageSetter(const Attribute& attribute) {
  std::vector<std::pair<std::string, std::string>> choices;
  for (const std::string& word : attribute.Words()) choices.push_back(ReadPageChoice(attribute.With(word)));
  return For<Component>([choices, attribute](Component& component) {
    for (const auto& [name, page] : choices) NamedController(component, name, attribute).Select(page);
  });
}

Setter ComponentSetter(const Reading& a) {
  // Capturing this base reference by value copies just the Attribute. Capturing `a` would copy the
  // reference to the scope as well.
  const Attribute& attribute = a;
  if (a.Is("clip")) return Call(&Component::SetClipping, a.Flag());
  // The flag is turned round: a component that lets touches through is one that is not opaque.
  if (a.Is("through")) return Call(&Component::SetOpaque, !a.Flag());
  if (a.Is("page")) return PageSetter(a);
  if (a.Is("hole")) return For<Component>([attribute](Component& c) { c.SetHole(&NamedChild(c, attribute)); });
  if (a.Is("bounce")) return ChangeScroll(a, [on = a.Flag()](ScrollPane& pane) { pane.bounce = on; });
  if (a.Is("paging")) return ChangeScroll(a, [on = a.Flag()](ScrollPane& pane) { pane.paging = on; });
  if (a.Is("snap")) return ChangeScroll(a, [on = a.Flag()](ScrollPane& pane) { pane.snapToItems = on; });
  if (!a.Is("scroll")) return nullptr;
  if (a.value == "none") return For<Component>([](Component& c) { c.DisableScrolling(); });
  return Call(&Component::EnableScrolling, Axis(a.Choice({"x", "y", "none"})));
}

Setter ButtonSetter(const Reading& a) {
  if (a.Is("title")) return CallWithText(&Widget::SetText, a);
  if (a.Is("icon")) return Call(&Widget::SetIcon, a.AsPicture());
  if (a.Is("press")) return Call(&Button::SetPressScale, a.Number());
  if (a.Is("mode")) return Call(&Button::SetMode, Button::Mode(a.Choice({"plain", "check", "radio"})));
  if (a.Is("selected")) return Call(&Button::SetSelected, a.Flag());
  if (!a.Is("selects")) return nullptr;
  // The controller belongs to the button's parent and not to the button, so the button must
  // already have been added to a parent when this runs.
  return For<Button>([choice = ReadPageChoice(a), attribute = Attribute(a)](Button& button) {
    button.LinkToPage(NamedController(*button.Parent(), choice.first, attribute), choice.second);
  });
}

Setter ComboSetter(const Reading& a) {
  return a.Is("dropdown") ? Call(&ComboBox::SetDropdown, a.scope.FindItem(a).url) : nullptr;
}

Setter BarSetter(const Reading& a) {
  if (a.Is("value")) return Call(&ProgressBar::SetValue, a.Number());
  if (a.Is("max")) return Call(&ProgressBar::SetMax, a.Number());
  return nullptr;
}

Setter ListSetter(const Reading& a) {
  if (a.Is("item")) return Call(&List::SetDefaultItem, a.scope.FindItem(a).url);
  if (a.Is("cell")) return Call(&List::SetCellSize, a.Pair());
  if (a.Is("fold")) return Call(&List::SetFoldsHidden, a.Flag());
  if (a.Is("select")) return Call(&List::SetSelectsOnClick, a.Flag());
  if (a.Is("count")) return Call(&List::SetItemCount, ToInt(a.Number()));
  // Taken before FlowSetter sees the name, because a list starts from the left top instead of the
  // centre. "right" gives 1, 0 here but 1, 0.5 for a group.
  if (a.Is("align")) return ChangeFlow([shares = ReadAlignment(a, {0, 0})](Flow& flow) { flow.alignment = shares; });
  return FlowSetter(a);
}

}  // namespace

// A kind can belong to several rows, and the first reader that knows the name wins, so the order
// of the table decides between readers that share a name. A new kind of widget needs a row here
// before its own attributes are accepted.
Setter MakeSetter(Kind kind, const Attribute& attribute, const LayoutScope& scope) {
  constexpr std::pair<Kind, Setter (*)(const Reading&)> kReaders[] = {
      {Kind::Image, ImageSetter}, {Kind::Clip, ClipSetter},   {Kind::Loader, LoaderSetter},
      {Kind::Text, TextSetter},   {Kind::Input, InputSetter}, {Kind::Graph, GraphSetter},
      {Kind::Group, FlowSetter},  {Kind::List, ListSetter},   {Kind::Button, ButtonSetter},
      {Kind::Combo, ComboSetter}, {Kind::Bar, BarSetter},     {Kind::Component, ComponentSetter},
  };
  const Reading reading{attribute, scope};
  Setter setter = WidgetSetter(reading);
  for (const auto& [base, read] : kReaders) {
    if (!setter && IsA(kind, base)) setter = read(reading);
  }
  if (!setter) attribute.Fail(fmt::format("a {} has no such attribute", NameOf(kind)));
  return setter;
}

// Goes by the attribute's name alone, whatever the kind: "scale" gives "1", while "z" gives
// nothing. The views point at literals, so they stay valid after the call.
std::optional<std::string_view> NeutralValue(std::string_view attribute) {
  constexpr std::pair<std::string_view, std::string_view> kNeutral[] = {
      {"alpha", "1"},   {"scale", "1"}, {"rotation", "0"}, {"grey", "false"}, {"touch", "true"}, {"tint", "#ffffff"},
      {"flip", "none"}, {"src", ""},    {"icon", ""},      {"text", ""},      {"title", ""},
  };
  for (const auto& [name, value] : kNeutral) {
    if (name == attribute) return value;
  }
  return std::nullopt;
}

// The result is a view into the argument and must not outlive it. Only one prefix is removed, so
// "m_m_list" gives "m_list".
std::string_view WithoutMemberPrefix(std::string_view name) { return name.starts_with("m_") ? name.substr(2) : name; }

}  // namespace ui
