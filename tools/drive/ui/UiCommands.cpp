// Commands that tap, read and audit the UI, and those for looking at one item while laying it out.
#include "engine/core/Text.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/Packages.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "toolkit/package/Check.h"
#include "toolkit/package/Setters.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenCommands.h"
#include "tools/drive/ui/Audit.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace {

// Scripts reach the newest preview by this name; ShowItem takes it away from the one before.
constexpr char kPreviewName[] = "view";
constexpr int kPreviewOrder = 20000;  // Over every screen.

/// A field's or a button's text as it reads.
std::string ReadableText(Ptr<ui::Widget> widget) {
  // A component reads as its child "title", which may itself be a component with a title. Anything
  // else reads as empty.
  if (const Ptr<ui::TextField> field = As<ui::TextField>(widget)) return field->Block().PlainText();
  const Ptr<ui::Component> component = As<ui::Component>(widget);
  return component && component->FindChild("title") ? ReadableText(component->FindChild("title")) : "";
}

// Serves both forms of "expect": with a path alone, the text is not compared.
void ExpectText(Driver&, const Words& words) {
  const Ptr<ui::Widget> widget = WidgetAtPath(words.Text(0));
  if (!widget->IsOnScreen()) throw DriveError("it is not shown");
  // Line breaks are compared and reported as a backslash and an n, so a text of two lines is
  // expected as "Buy\nnow" on one line of the script.
  const std::string text = ReplaceAll(ReadableText(widget), "\n", "\\n");
  if (words.Has(1) && text != words.Text(1)) throw DriveError(fmt::format("it reads \"{}\"", text));
}

void ExpectHidden(Driver&, const Words& words) {
  // FindWidget gives null where WidgetAtPath would throw, so a path that leads nowhere passes as
  // hidden.
  const Ptr<ui::Widget> widget = FindWidget(words.Text(0));
  if (widget && widget->IsOnScreen()) throw DriveError("it is shown");
}

void PrintTree(Driver& driver, const Words& words) {
  const auto print = [&driver](ui::Widget& widget) {
    if (widget.name.empty() && !As<ui::Component>(&widget) && widget.Text().empty()) return;  // Decoration.
    const Rect box = widget.GlobalBounds();
    std::string line =
        fmt::format("{} ({:.0f} {:.0f} {:.0f} {:.0f})", PathOf(widget), box.x, box.y, box.width, box.height);
    if (As<ui::TextField>(&widget)) line += fmt::format(" \"{}\"", ReadableText(&widget));
    if (As<ui::Loader>(&widget)) line += " " + widget.Icon();
    driver.Print(line);
  };
  // A path limits the output to that widget and what shows in it. If the widget itself is not
  // shown, nothing is printed, as VisitShown returns at once.
  const std::vector<Ptr<ui::Widget>> views =
      words.Has(0) ? std::vector{WidgetAtPath(words.Text(0))} : ui::Root::Instance().Children();
  for (const Ptr<ui::Widget> view : views) VisitShown(view, print);
}

void FailOnAny(const std::vector<std::string>& findings) {
  // The line break at the front puts the first finding on a line of its own, like those after it.
  if (!findings.empty()) throw DriveError("\n" + Join(findings, "\n"));
}

void CheckViews(Driver&, const Words&) {
  ui::AddAllPackages();  // Lists may start with cells.
  FailOnAny(ui::CheckPackages(ui::Library::Instance()).errors);
}

// An item without a slash is looked for in one package: "ShopUI" becomes "InGameUI/ShopUI" after
// the scheme, while "Common/Cell" keeps its own package.
std::string PreviewUrl(const std::string& item) {
  return fmt::format("{}{}{}", ui::kScheme, Contains(item, "/") ? "" : "InGameUI/", item);
}

/// An item by itself takes the place of all else; one with a position joins those before it, for a contact sheet.
void ShowItem(Driver& driver, const Words& words) {
  ui::AddAllPackages();
  ui::Root& root = ui::Root::Instance();
  // The item is built before the others are touched, so a failure leaves the screen as it was.
  const Ptr<ui::Component> view = ui::CreateObject(PreviewUrl(words.Text(0)));
  if (!view) throw DriveError("it cannot be built");
  for (const Ptr<ui::Widget> other : root.Children()) {
    // A path starting with the preview's name must lead to the new item, so older ones lose it
    // even if they stay on the contact sheet.
    if (other->name == kPreviewName) other->name.clear();
    // Other views are only hidden, and nothing in this command shows them again. Earlier previews
    // are disposed of unless a position is given.
    if (other->SortingOrder() != kPreviewOrder) other->SetVisible(false);
    if (other->SortingOrder() == kPreviewOrder && !words.Has(2)) other->Dispose();
  }
  view->name = kPreviewName;
  view->SetSortingOrder(kPreviewOrder);
  // An item of the full design size is stretched to the root. This has to come before the placing
  // below, which centers by the view's size: 300 wide on a root 1000 wide starts at 350.
  if (view->Size() == ui::kScreenSize) view->SetSize(root.Size());
  view->SetTopLeft(words.Has(2) ? Vec2(words.Number(1), words.Number(2)) : (root.Size() - view->Size()) / 2.f);
  root.AddChild(view);
  driver.Step();
}

/// The component and the name in "CoverUI.m_bar.m_c1".
std::pair<Ptr<ui::Component>, std::string> SplitMemberPath(const std::string& path) {
  // Controllers and transitions are not widgets, so WidgetAtPath cannot reach them. The path is
  // cut at its last dot: the part before it must lead to a component, and the rest is looked up
  // there by name.
  const size_t dot = path.rfind('.');
  const Ptr<ui::Component> owner = dot == path.npos ? nullptr : As<ui::Component>(WidgetAtPath(path.substr(0, dot)));
  // Reached when the path has no dot or the owner is not a component. An owner that does not exist
  // has already made WidgetAtPath throw.
  if (!owner) throw DriveError("there is no " + path);
  return {owner, std::string(ui::WithoutMemberPrefix(path.substr(dot + 1)))};
}

void SelectPage(Driver&, const Words& words) {
  const auto [owner, name] = SplitMemberPath(words.Text(0));
  if (!owner->FindController(name)) throw DriveError("there is no such controller");
  owner->FindController(name)->Select(words.Text(1));
}

void PlayTransition(Driver&, const Words& words) {
  const auto [owner, name] = SplitMemberPath(words.Text(0));
  if (!owner->FindTransition(name)) throw DriveError("there is no such transition");
  // Starts the transition and returns; nothing here waits for it to end.
  owner->FindTransition(name)->Play();
}

// The widget's type decides how the value is read: a whole number for a list, a number for a bar,
// an address for a loader. All other widgets take it as text.
void SetContent(Driver&, const Words& words) {
  const Ptr<ui::Widget> widget = WidgetAtPath(words.Text(0));
  if (const auto list = As<ui::List>(widget)) return list->SetItemCount(words.Integer(1));
  if (const auto bar = As<ui::ProgressBar>(widget)) return bar->SetValue(words.Number(1));
  if (const auto loader = As<ui::Loader>(widget)) return loader->SetUrl(words.Text(1));
  // Undoes the spelling that ExpectText uses for line breaks, so the same words can set a text and
  // then check it.
  widget->SetText(ReplaceAll(words.Text(1), "\\n", "\n"));
}

// Forms that differ only in their arguments have entries of their own but may share a function,
// which tells them apart by the words it was given.
const DriveCommand kUiCommands[] = {
    {"tap PATH", "taps a widget, such as ShopUI.m_list[2].m_btn",
     [](Driver& driver, const Words& words) { TapWidget(driver, WidgetAtPath(words.Text(0))); }},
    {"tap-if PATH", "taps a widget if it is shown and not covered, and does nothing otherwise",
     [](Driver& driver, const Words& words) {
       const Ptr<ui::Widget> widget = FindWidget(words.Text(0));
       // A missing, hidden or fully covered widget leaves no point and so no tap. Unlike
       // TapWidget, this does not scroll ancestors to bring the widget into view.
       const std::optional<Vec2> point = widget && widget->IsOnScreen() ? TapPointOf(*widget) : std::nullopt;
       if (point) driver.Tap(*point);
     }},
    {"expect PATH", "fails unless the widget is shown", ExpectText},
    {"expect PATH TEXT...", "fails unless it is shown with that text", ExpectText},
    {"expect-hidden PATH", "fails if it is shown", ExpectHidden},
    {"tree [PATH]", "prints the shown widgets with their boxes and texts", PrintTree},
    {"audit",
     "fails on missing layouts and pictures, broken or hidden texts and buttons off the screen, and names the screens",
     [](Driver& driver, const Words&) {
       // Throws if there are findings, so the screens are named only after an audit without any.
       FailOnAny(AuditShownViews());
       if (const std::string screens = ShownScreens(); !screens.empty()) driver.Print("audited " + screens);
     }},
    {"check-views", "builds every item of every UI package", CheckViews},
    {"view ITEM", "shows Package/Item by itself, under the name view", ShowItem},
    {"view ITEM X Y", "adds one more, which takes over the name", ShowItem},
    {"page PATH PAGE", "selects a controller's page", SelectPage},
    {"animate PATH", "plays a transition", PlayTransition},
    {"set PATH VALUE...", "sets a text, a loader's address, a bar's value or a list's item count", SetContent},
};

}  // namespace
