#include "tools/drive/ui/Audit.h"

#include <algorithm>
#include <array>

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"
#include "toolkit/package/Blueprint.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace {

/// Lines have room above and below their letters, so their boxes may overlap by this share of a line.
constexpr float kLineSlack = 0.3f;
/// A piece of a later view that hides this share of a text's letters hides the text.
constexpr float kHiddenShare = 0.15f;

float Area(const Rect& box) { return box.IsEmpty() ? 0 : box.width * box.height; }

bool HoldsPlaceholder(std::string_view text) {
  for (const std::string_view opening : {"[F", "【F"}) {
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
      if (TryParseInt(text.substr(at + opening.size(), 1))) return true;
    }
  }
  return Contains(ToLower(text), "[color=") || Contains(ToLower(text), "[/color]");
}

bool IsInUse(const ui::Widget& member) {
  if (!member.onClick.IsEmpty()) return true;
  return !As<const ui::Component>(&member) && !(member.Text().empty() && member.Icon().empty());
}

/// Gained items fly over everything to their counters, a change of power shows for a moment, an item's bubble goes
/// at the next touch, and a guide's finger lies on what it points at.
bool IsFleeting(const ui::Widget& widget) {
  const std::string path = PathOf(widget);
  return std::ranges::any_of(
      std::to_array<std::string_view>({"ResFlyEffectUI", "CombatEffectUI", "ShowRewardInfoUI", "GuideUI.m_finger"}),
      [&path](std::string_view start) { return path.starts_with(start); });
}

/// Rays, glows and sparkles are mostly clear.
bool IsSeeThrough(std::string_view url) {
  return std::ranges::any_of(std::to_array<std::string_view>({"rays", "glow", "sparkle", "fade"}),
                             [url](std::string_view name) { return url.ends_with(name); });
}

bool FillsScreen(const Rect& box) {
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  return Area(box.Intersection(screen)) >= Area(screen);
}

float ShownAlpha(const ui::Widget& widget) {
  float alpha = 1;
  for (Ptr<const ui::Widget> outer = &widget; outer;
       outer = outer->Holder() ? outer->Holder() : Ptr<ui::Widget>(outer->Parent())) {
    alpha *= outer->Alpha();
  }
  return alpha;
}

bool IsInvisible(const ui::Widget& widget) { return ShownAlpha(widget) <= 0; }

/// A picture, or a filled shape, that hides what lies under it; glows, shines and faint veils do not.
bool DrawsOpaque(const ui::Widget& widget) {
  constexpr float kOpaque = 0.6f;
  float alpha = 0;
  if (const auto image = As<const ui::Image>(&widget);
      image && image->Picture() && !image->IsAdditive() && !IsSeeThrough(image->Url()))
    alpha = image->Tint().a;
  if (const auto loader = As<const ui::Loader>(&widget);
      loader && loader->Picture() && !loader->IsAdditive() && !IsSeeThrough(loader->Url()))
    alpha = loader->Tint().a;
  if (const auto graph = As<const ui::Graph>(&widget)) alpha = graph->FillColor().a;
  return alpha * ShownAlpha(widget) >= kOpaque;
}

/// A component with nothing in it, such as a list before its cells come, takes touches but draws nothing.
bool IsEmptyBox(const ui::Widget& widget) {
  const auto component = As<const ui::Component>(&widget);
  return component && component->ChildCount() == 0;
}

/// The room that blanks keep at the start of a left-aligned text's first line, where a badge may stand.
float IndentOf(const TextBlock& block) {
  const std::string& plain = block.PlainText();
  const size_t blanks = plain.find_first_not_of(' ');
  if (blanks == 0 || blanks == std::string::npos || block.Style().align != TextAlign::Left) return 0;
  TextStyle style = block.Style();
  style.size = block.FittedSize();
  style.wrap = style.shrink = style.markup = false;
  TextBlock indented, plainLetter;
  indented.SetStyle(style);
  plainLetter.SetStyle(style);
  indented.SetText(plain.substr(0, blanks) + "x");
  plainLetter.SetText("x");
  return indented.Size().x - plainLetter.Size().x;
}

bool IsInScrolledView(const ui::Widget& widget) {
  const Ptr<ui::Component> parent = widget.Parent();
  return parent && (parent->Scroll() || IsInScrolledView(*parent));
}

class Audit {
 public:
  /// Texts of different views lie over each other by design, so each view is looked at by itself. Views are given
  /// from the bottom up: what a later view puts over the texts of earlier ones hides them, unless that view covers
  /// the whole screen, as a page or a pop-up's shade does, and so hides or dims everything under it alike.
  void LookOver(Ptr<ui::Widget> view) {
    texts.clear();
    VisitShown(view, [this](ui::Widget& widget) { LookAt(widget); });
    if (coversScreen || blocksScreen) textsBelow.clear();
    if (coversScreen) hiddenBelow.clear();  // Dimmed along with what hid them.
    // What scrolls may pass under a bar that stays put.
    std::erase_if(texts, [](const ShownText& text) { return text.hidden || IsInScrolledView(*text.field); });
    textsBelow.insert(textsBelow.end(), texts.begin(), texts.end());
    coversScreen = blocksScreen = false;
  }

  /// Each line names a widget and what is wrong with it.
  std::vector<std::string> Findings() const {
    std::vector<std::string> all = findings;
    all.insert(all.end(), hiddenBelow.begin(), hiddenBelow.end());
    return all;
  }

 private:
  struct ShownText {
    Ptr<ui::Widget> field;
    Rect letters;
    bool hidden = false;
  };

  void Report(const ui::Widget& widget, std::string_view finding) {
    findings.push_back(fmt::format("{} {}", PathOf(widget), finding));
  }

  void LookAt(ui::Widget& widget) {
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
    const bool takesTouches = widget.HitTest(widget.Size() / 2.f) == &widget;
    if (takesTouches && !IsEmptyBox(widget)) Cover(VisibleBounds(widget));
    // A layer that takes every touch, such as a guide's, sets aside what lies under it.
    if (takesTouches && FillsScreen(VisibleBounds(widget)) && !IsFleeting(widget)) blocksScreen = true;
    if (DrawsOpaque(widget) && !IsFleeting(widget)) HideBelow(widget, VisibleBounds(widget));
  }

  void LookAtLayout(const ui::Component& component) {
    if (!component.Source()->laidOut) return Report(component, "has no layout");
    for (const ui::ChildPlan& plan : component.Source()->children) {
      const Ptr<ui::Widget> member = plan.placed || plan.markedEmpty ? nullptr : component.FindChild(plan.name);
      if (member && member->IsVisible() && IsInUse(*member))
        Report(*member, "is filled or wired by code, but not placed");
    }
  }

  void LookAtButton(const ui::Button& button) {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    if (!IsInScrolledView(button) && !screen.Contains(button.GlobalBounds().Center()))
      Report(button, "is off the screen");
  }

  /// What fills the screen, a page's background or a pop-up's shade, hides or dims all under it alike.
  void HideBelow(const ui::Widget& cover, const Rect& box) {
    if (FillsScreen(box)) coversScreen = true;
    if (coversScreen || blocksScreen) return;
    for (ShownText& text : textsBelow) {
      if (text.hidden || Area(text.letters.Intersection(box)) < kHiddenShare * Area(text.letters)) continue;
      const std::string finding = fmt::format("{} is hidden by {}", PathOf(*text.field), PathOf(cover));
      if (!Contains(hiddenBelow, finding)) hiddenBelow.push_back(finding);  // A text of two boxes is named once.
      text.hidden = true;
    }
  }

  void Cover(const Rect& box) {
    std::erase_if(texts, [&](const ShownText& text) {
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
    local.y += block.FittedSize() * kLineSlack;
    local.height -= 2 * block.FittedSize() * kLineSlack;
    // An indented first line leaves its start free: its letters and those of the lines below are two boxes.
    const float indent = IndentOf(block);
    const float firstLine = std::min(local.height, block.Size().y / std::max(block.LineCount(), 1));
    const Rect parts[] = {
        indent > 0 ? Rect{local.x + indent, local.y, local.width - indent, firstLine} : local,
        indent > 0 ? Rect{local.x, local.y + firstLine, local.width, local.height - firstLine} : Rect{}};
    for (const Rect& part : parts) {
      if (part.width <= 0 || part.height <= 0) continue;
      const Rect letters = field.GlobalPlacement().Bounds(part).Intersection(VisibleBounds(field));
      for (const ShownText& other : texts) {
        if (other.field != &field && !letters.Intersection(other.letters).IsEmpty())
          Report(field, "overlaps " + PathOf(*other.field));
      }
      texts.push_back({&field, letters});
    }
  }

  std::vector<ShownText> texts;
  std::vector<std::string> findings;
  std::vector<ShownText> textsBelow;  // Of the earlier views, still in sight.
  std::vector<std::string> hiddenBelow;
  bool coversScreen = false;  // By a page's background or a pop-up's shade.
  bool blocksScreen = false;  // By a layer that takes every touch.
};

}  // namespace

std::vector<std::string> AuditShownViews() {
  Audit audit;
  for (const Ptr<ui::Widget> view : ui::Root::Instance().Children()) audit.LookOver(view);
  return audit.Findings();
}
