/*
 * Separates colour tags from the text around them. Parse copies plain characters and keeps a stack
 * of open colours, noting the colour on top after each tag; ColorAt then searches those notes.
 * Offsets count bytes of the plain text, not of the marked one.
 */
#include "engine/text/Markup.h"

#include "engine/core/Text.h"

namespace {

constexpr std::string_view kOpeningTag = "color=";
constexpr std::string_view kClosingTag = "/color";

/// Applies what stands between two brackets to the open colours, if it is a tag.
bool ApplyTag(std::string_view tag, std::vector<Color>& open) {
  if (EqualsIgnoringCase(tag, kClosingTag)) {
    // A closing tag with nothing open still counts as a tag and vanishes from the text.
    if (!open.empty()) open.pop_back();
    return true;
  }
  if (!EqualsIgnoringCase(tag.substr(0, kOpeningTag.size()), kOpeningTag)) return false;
  const std::optional<Color> color = Color::Parse(tag.substr(kOpeningTag.size()));
  if (color) open.push_back(*color);
  return color.has_value();
}

}  // namespace

MarkedText MarkedText::Parse(std::string_view text) {
  MarkedText marked;
  std::vector<Color> open;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t end = text[at] == '[' ? text.find(']', at) : text.npos;
    if (end == text.npos || !ApplyTag(text.substr(at + 1, end - at - 1), open)) {
      // Only the bracket itself is copied, and the scan goes on right behind it, so in
      // "[[color=#ff0000]" the second bracket still opens a tag.
      marked.plain += text[at];
      continue;
    }
    marked.changes.push_back({static_cast<int>(marked.plain.size())});
    if (!open.empty()) marked.changes.back().color = open.back();
    at = end;
  }
  return marked;
}

std::optional<Color> MarkedText::ColorAt(int offset) const {
  // The last change at or before the offset counts. "a[color=#ff0000]b[/color]c" has changes at 1
  // and 2, so only "b" is red.
  const auto after = std::ranges::upper_bound(changes, offset, {}, &ColorChange::offset);
  return after == changes.begin() ? std::nullopt : std::prev(after)->color;
}
