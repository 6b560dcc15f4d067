/*
 * Walks the views on the root and turns what looks broken into lines of widget path plus finding.
 * VisitShown hands the shown widgets to one Audit object, parents before children and back to
 * front, and a widget's type decides which checks it gets. The overlap check depends on that
 * order: a text is compared with those recorded before it, and a widget that takes touches at its
 * middle removes the recorded texts it covers. Findings pile up across views, while the recorded
 * texts start afresh with each view.
 */
#include "tools/drive/ui/Audit.h"

#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"
#include "toolkit/package/Blueprint.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace {

/// Lines have room above and below their letters, so their boxes may overlap by this share of a line.
constexpr float kLineSlack = 0.3f;

bool HoldsPlaceholder(std::string_view text) {
  for (const std::string_view opening : {"[F", "【F"}) {
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
      // The opening must be followed by a digit: "[F3" matches, "[Fire" does not. Sizes count
      // bytes, so the digit is also found after the wide bracket, which takes several.
      if (TryParseInt(text.substr(at + opening.size(), 1))) return true;
    }
  }
  return Contains(ToLower(text), "[color=") || Contains(ToLower(text), "[/color]");
}

// Climbs from the widget itself and stops at the first alpha of zero or less. A holder is
// preferred to the parent, so the climb from a held widget leads through what holds it.
bool IsInvisible(const ui::Widget& widget) {
  for (Ptr<const ui::Widget> outer = &widget; outer;
       outer = outer->Holder() ? outer->Holder() : Ptr<ui::Widget>(outer->Parent())) {
    if (outer->Alpha() <= 0) return true;
  }
  return false;
}

// A click handler is enough for any widget. Without one, a component does not count, and other
// widgets count once they have a text or an icon.
bool IsInUse(const ui::Widget& member) {
  if (!member.onClick.IsEmpty()) return true;
  return !As<const ui::Component>(&member) && !(member.Text().empty() && member.Icon().empty());
}

/// The room that blanks keep at the start of a left-aligned text's first line, where a badge may stand.
float IndentOf(const TextBlock& block) {
  const std::string& plain = block.PlainText();
  const size_t blanks = plain.find_first_not_of(' ');
  if (blanks == 0 || blanks == std::string::npos || block.Style().align != TextAlign::Left) return 0;
  TextStyle style = block.Style();
  style.size = block.FittedSize();
  // Wrapping or shrinking would change the widths compared below, so both samples are measured
  // without them, at the size the real text was fitted to.
  style.wrap = style.shrink = style.markup = false;
  TextBlock indented, plainLetter;
  indented.SetStyle(style);
  plainLetter.SetStyle(style);
  indented.SetText(plain.substr(0, blanks) + "x");
  plainLetter.SetText("x");
  // The letter's width cancels out: if the blanks with the letter measure 26 and the letter alone
  // 10, the indent is 16.
  return indented.Size().x - plainLetter.Size().x;
}

// Looks at ancestors only; a widget that scrolls its own content does not count by that alone.
bool IsInScrolledView(const ui::Widget& widget) {
  const Ptr<ui::Component> parent = widget.Parent();
  return parent && (parent->Scroll() || IsInScrolledView(*parent));
}

class Audit {
 public:
  /// Texts of different views lie over each other by design, so each view is looked at by itself.
  void LookOver(Ptr<ui::Widget> view) {
    texts.clear();
    VisitShown(view, [this](ui::Widget& widget) { LookAt(widget); });
  }

  std::vector<std::string> findings;

 private:
  // The box is global and already cut to what is visible, so texts from different parents can be
  // compared. A field with an indented first line may have two entries.
  struct ShownText {
    Ptr<ui::Widget> field;
    Rect letters;
  };

  void Report(const ui::Widget& widget, std::string_view finding) {
    findings.push_back(fmt::format("{} {}", PathOf(widget), finding));
  }

  void LookAt(ui::Widget& widget) {
    // An invisible widget must return before Cover() too, or it would remove texts that can still
    // be seen.
    if (IsInvisible(widget)) return;
    if (const auto component = As<ui::Component>(&widget); component && component->Source()) LookAtLayout(*component);
    if (const auto image = As<ui::Image>(&widget); image && !image->Picture() && !image->Url().empty()) {
      Report(widget, "lacks its picture " + image->Url());
    }
    if (const auto loader = As<ui::Loader>(&widget);
        loader && !loader->Picture() && !loader->Content() && !loader->Url().empty()) {
      Report(widget, "lacks its picture " + loader->Url());
    }
    if (const auto button = As<ui::Button>(&widget)) LookAtButton(*button);
    if (const auto field = As<ui::TextField>(&widget); field && !VisibleBounds(*field).IsEmpty()) LookAtText(*field);
    // What covers a text, such as a window inside a view, also ends its claim to the place.
    if (widget.HitTest(widget.Size() / 2.f) == &widget) Cover(VisibleBounds(widget));
  }

  void LookAtLayout(const ui::Component& component) {
    if (!component.Source()->laidOut) return Report(component, "has no layout");
    for (const ui::ChildPlan& plan : component.Source()->children) {
      // Children that are placed, or marked as empty on purpose, become null here and are passed
      // over. The rest matter only if they exist, are visible and are in use.
      const Ptr<ui::Widget> member = plan.placed || plan.markedEmpty ? nullptr : component.FindChild(plan.name);
      if (member && member->IsVisible() && IsInUse(*member))
        Report(*member, "is filled or wired by code, but not placed");
    }
  }

  void LookAtButton(const ui::Button& button) {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    // Only the center counts, so a button partly over the edge passes. In a scrolled view, a
    // button may lie outside the screen until it is scrolled to.
    if (!IsInScrolledView(button) && !screen.Contains(button.GlobalBounds().Center()))
      Report(button, "is off the screen");
  }

  void Cover(const Rect& box) {
    std::erase_if(texts, [&](const ShownText& text) {
      // With both corners inside, the whole box is; a text that is only partly covered stays in
      // the list.
      return box.Contains(text.letters.Min()) && box.Contains(text.letters.Max());
    });
  }

  void LookAtText(ui::TextField& field) {
    const TextBlock& block = field.Block();
    if (block.Text().empty()) return;
    const std::string quoted = fmt::format("\"{}\"", block.PlainText());
    if (block.IsCutOff()) Report(field, "cuts off " + quoted);
    if (block.LacksGlyph()) Report(field, "cannot draw " + quoted);
    if (block.Style().markup && HoldsPlaceholder(block.PlainText())) Report(field, "holds a placeholder: " + quoted);

    Rect local = field.TextBounds();
    // Trims the slack from top and bottom: at a fitted size of 20, a box 40 high starts 6 lower
    // and keeps a height of 28.
    local.y += block.FittedSize() * kLineSlack;
    local.height -= 2 * block.FittedSize() * kLineSlack;
    // An indented first line leaves its start free: its letters and those of the lines below are two boxes.
    const float indent = IndentOf(block);
    // The limit keeps the second box from getting a negative height. With one line, the first box
    // takes the whole height and the second, with none left, is skipped below.
    const float firstLine = std::min(local.height, block.Size().y / std::max(block.LineCount(), 1));
    const Rect parts[] = {
        indent > 0 ? Rect{local.x + indent, local.y, local.width - indent, firstLine} : local,
        indent > 0 ? Rect{local.x, local.y + firstLine, local.width, local.height - firstLine} : Rect{}};
    for (const Rect& part : parts) {
      if (part.width <= 0 || part.height <= 0) continue;
      const Rect letters = field.GlobalPlacement().Bounds(part).Intersection(VisibleBounds(field));
      for (const ShownText& other : texts) {
        // The two boxes of an indented text are not held against each other.
        if (other.field != &field && !letters.Intersection(other.letters).IsEmpty())
          Report(field, "overlaps " + PathOf(*other.field));
      }
      texts.push_back({&field, letters});
    }
  }

  std::vector<ShownText> texts;
};

}  // namespace

std::vector<std::string> AuditShownViews() {
  Audit audit;
  for (const Ptr<ui::Widget> view : ui::Root::Instance().Children()) audit.LookOver(view);
  // The findings are a member of a local object, so without the move they would be copied.
  return std::move(audit.findings);
}
