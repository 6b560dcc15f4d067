/*
 * Turns a text, a style and a box into placed glyphs, and keeps the results for reuse.
 * TextLayout::Of looks a layout up by a key made of all that shapes it, and on a miss runs a
 * Typesetter. That parses the markup, shapes the plain text once, breaks it into lines, breaks it
 * again at smaller sizes if shrinking is on, and only then places the glyphs. The lines are views
 * into the shaped glyphs, so they hold only as long as the Typesetter does.
 */
#include "engine/text/TextLayout.h"

#include <unordered_map>

#include "engine/text/FontFaces.h"
#include "engine/text/Markup.h"
#include "engine/text/ShapedText.h"

namespace {

constexpr float kBaseline = 0.95f;  // In ems below a line's top: capitals then stand in its middle.
// In box units. Wrapping and Fits both allow it, so a rounding error neither breaks a line nor
// shrinks a text.
constexpr float kFitTolerance = 0.5f;
constexpr float kSmallestShare = 0.5f;
constexpr int kShrinkSteps = 16;
constexpr std::size_t kLayoutsPerGeneration = 1024;

using GlyphRun = std::span<const FontFace::Glyph>;

class Typesetter {
 public:
  Typesetter(const std::string& source, const TextStyle& style, Vec2 box)
      : style(style),
        box(box),
        text(style.markup ? MarkedText::Parse(source) : MarkedText{source}),
        shaped(text.plain, Fonts::FacesOf(style.font)) {}

  // Stops at the first size that fits without splitting a word. With a size of 26 the steps are
  // 0.8125 apart, from 25.1875 down to 13; if none fits, the last one stays.
  TextLayout Set() {
    BreakLines(style.size);
    for (int step = 1; style.shrink && step <= kShrinkSteps && (layout.splitsWord || !layout.Fits(box)); ++step) {
      BreakLines(style.size * Lerp(1, kSmallestShare, static_cast<float>(step) / kShrinkSteps));
    }
    // Placing waits for the final size, as pens depend on it and on the widest line.
    PlaceGlyphs();
    layout.plainText = text.plain;
    layout.lacksGlyph = shaped.lacksGlyph;
    layout.fontEdition = Fonts::Edition();
    return std::move(layout);
  }

 private:
  // Glyph advances are in ems. A glyph without an advance, such as a mark over a letter, gets no
  // letter spacing either, or it would push its neighbours apart.
  float AdvanceOf(const FontFace::Glyph& glyph) const {
    return glyph.advance > 0 ? glyph.advance * layout.fontSize + style.letterSpacing : 0;
  }

  bool IsBlank(const FontFace::Glyph& glyph) const { return text.plain[glyph.cluster] == ' '; }

  float WidthOf(GlyphRun run) const {
    float width = 0;
    for (const FontFace::Glyph& glyph : run) width += AdvanceOf(glyph);
    return width;
  }

  GlyphRun WithoutTrailingBlanks(GlyphRun run) const {
    while (!run.empty() && IsBlank(run.back())) run = run.first(run.size() - 1);
    return run;
  }

  /// How many of the glyphs go on the next line: at least one syllable.
  std::size_t LineLength(GlyphRun rest) {
    // With no wrapping, no width or enough room, the whole rest is one line, and the line starts
    // need not be found.
    if (!style.wrap || box.x <= 0 || WidthOf(rest) <= box.x + kFitTolerance) return rest.size();
    if (starts.empty()) starts = LineStartsOf(text.plain);

    std::size_t lastBreak = 0, lastSyllable = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      // Glyphs of one cluster belong together, so a line may start only where the cluster changes.
      // The first glyph is left out, so that 0 can mean that no break was found and each line
      // takes at least one glyph.
      if (i > 0 && rest[i].cluster != rest[i - 1].cluster) {
        const LineStart start = starts[rest[i].cluster];
        if (start != LineStart::kNever) lastSyllable = i;
        if (start == LineStart::kBetweenWords) lastBreak = i;
      }
      width += AdvanceOf(rest[i]);
      // Blanks may hang over the edge, and with no place to break yet the line runs on past it. In
      // a box 100 wide with glyphs of 30, "ab cde" overflows at "c" with 120; if a word starts
      // there, the line takes the 3 glyphs before it.
      if (width <= box.x + kFitTolerance || IsBlank(rest[i]) || lastSyllable == 0) continue;
      layout.splitsWord |= lastBreak == 0;
      return lastBreak > 0 ? lastBreak : lastSyllable;
    }
    return rest.size();
  }

  void BreakLines(float fontSize) {
    // Clears what an earlier size left, above all splitsWord, which LineLength only ever sets. The
    // font size must be in place before any width is measured.
    layout = {.fontSize = fontSize};
    lines.clear();
    for (GlyphRun rest : shaped.paragraphs) {
      // Runs once even for an empty paragraph, which so keeps a line of its own.
      do {
        const GlyphRun line = rest.first(LineLength(rest));
        rest = rest.subspan(line.size());
        lines.push_back(rest.empty() && !style.wrap ? line : WithoutTrailingBlanks(line));
        layout.size.x = std::max(layout.size.x, WidthOf(lines.back()));
        // Measured with the trailing blanks, so a caret moves on when a space is typed. The last
        // line's value stays, and PlaceGlyphs adds its indent.
        layout.lastLineEnd = WidthOf(line);
      } while (!rest.empty());
    }
    layout.lineCount = static_cast<int>(lines.size());
    // Spacing lies only between lines: 3 lines of size 20 with a spacing of 4 take 3 * 28 - 4 =
    // 80.
    if (!lines.empty()) layout.size.y = layout.lineCount * LinePitch() - style.lineSpacing;
  }

  float LinePitch() const { return layout.fontSize * TextLayout::kLineHeight + style.lineSpacing; }

  void PlaceGlyphs() {
    float indent = 0, baseline = kBaseline * layout.fontSize;
    for (const GlyphRun line : lines) {
      // Lines are aligned within the widest line, not the box: centred, a line of 120 beside one
      // of 200 is indented by 40.
      indent = (layout.size.x - WidthOf(line)) * LeadingShare(style.align);
      Vec2 pen(indent, baseline);
      for (const FontFace::Glyph& glyph : line) {
        layout.glyphs.push_back(
            {glyph.face, glyph.id, pen + glyph.offset * layout.fontSize, text.ColorAt(glyph.cluster)});
        pen.x += AdvanceOf(glyph);
      }
      baseline += LinePitch();
    }
    layout.lastLineEnd += indent;
  }

  const TextStyle& style;
  Vec2 box;
  MarkedText text;
  ShapedText shaped;
  std::vector<LineStart> starts;  // Found only for a text that needs them.
  std::vector<GlyphRun> lines;
  TextLayout layout;
};

/// All that a layout depends on.
std::string CacheKey(const std::string& text, const TextStyle& style, Vec2 box) {
  // A side that cannot affect the result counts as 0, so equal texts in different boxes share a
  // layout.
  const Vec2 limit(style.wrap || style.shrink ? box.x : 0, style.shrink ? box.y : 0);
  const float lengths[] = {style.size, style.lineSpacing, style.letterSpacing, limit.x, limit.y};
  const int choices[] = {static_cast<int>(style.align), style.wrap, style.shrink, style.markup, Fonts::Edition()};
  std::string key(reinterpret_cast<const char*>(lengths), sizeof lengths);
  // The numbers have a fixed length and the zero byte ends the font's name, so a font and a text
  // cannot run together into another pair's key.
  key.append(reinterpret_cast<const char*>(choices), sizeof choices).append(style.font).append(1, '\0').append(text);
  return key;
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(const std::string& text, const TextStyle& style, Vec2 box) {
  // A layout that goes unused for a whole generation is forgotten.
  static std::unordered_map<std::string, std::shared_ptr<const TextLayout>> recent, older;
  if (recent.size() >= kLayoutsPerGeneration) older = std::exchange(recent, {});

  const std::string key = CacheKey(text, style, box);
  std::shared_ptr<const TextLayout>& layout = recent[key];
  if (!layout) {
    const auto kept = older.find(key);
    // A layout found in the older generation moves into the recent one and so survives the next
    // change of generations.
    layout = kept != older.end() ? kept->second : std::make_shared<TextLayout>(Typesetter(text, style, box).Set());
  }
  return layout;
}

bool TextLayout::Fits(Vec2 box) const {
  // One line of size 20 is 24 high but needs only 20 here, so it fits a box 20 high.
  const float inkHeight = size.y - (kLineHeight - 1) * fontSize;
  return (box.x <= 0 || size.x <= box.x + kFitTolerance) && (box.y <= 0 || inkHeight <= box.y + kFitTolerance);
}
