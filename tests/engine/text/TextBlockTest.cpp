/*
 * Checks how text is parsed, shaped, broken into lines, shrunk and aligned. Most tests build a
 * block with Block and compare it with WidthOf, the width of another text in the default style, so
 * that few expectations depend on the measures of a font. Where single glyphs matter, they ask
 * TextLayout::Of for the layout, which blocks of equal text may share.
 */
#include "engine/text/TextBlock.h"

#include <gtest/gtest.h>

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace {

class TextBlockTest : public EngineTest {
 protected:
  static TextBlock Block(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
    TextBlock block;
    block.SetText(text);
    block.SetStyle(style);
    block.SetBox(box);
    return block;
  }
  static float WidthOf(std::string_view text) { return Block(text).Size().x; }
};

TEST_F(TextBlockTest, ColourTagsNestAndOtherBracketsStay) {
  // Tags match in either case and nest: b is red, c green, d red again after the inner close, and
  // e has no colour. Brackets that are no valid tag stay in the plain text, and ColorAt counts in
  // that text, without the tags.
  const MarkedText text =
      MarkedText::Parse("a[COLOR=#ff0000]b[color=#00FF00]c[/color]d[/Color]e[/color][F1][color=x][");
  EXPECT_EQ(text.plain, "abcde[F1][color=x][");
  const std::optional<Color> wanted[] = {{}, Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0xff0000), {}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(text.ColorAt(i), wanted[i]) << i;
  EXPECT_EQ(Block("[/color]", {.markup = false}).PlainText(), "[/color]");
}

TEST_F(TextBlockTest, EveryScriptHasGlyphsAndAMissingOneIsNoticed) {
  for (const char* text :
       {"Größe", "Tiếng Việt", "Русский", "简体繁體", "日本語です", "한국어", "ภาษาไทย", "हिन्दी", "★\r\n"}) {
    EXPECT_FALSE(Block(text).LacksGlyph()) << text;
  }
  // The last private use character, which stands for no letter of a script.
  EXPECT_TRUE(Block("a\U0010FFFD").LacksGlyph());
  // Bytes that are not valid UTF-8 must still give a text with a width.
  EXPECT_GT(WidthOf("\xff\xe4 cut"), 0);
}

TEST_F(TextBlockTest, ShapesConjunctsAndKeepsVietnameseInOneFace) {
  // Three code points, two consonants and the sign that joins them, become one glyph.
  EXPECT_EQ(TextLayout::Of("क्ष", {}, {})->glyphs.size(), 1u);
  // The vowel and the tone mark stand above the consonant and add nothing to the width.
  EXPECT_FLOAT_EQ(WidthOf("ที่"), WidthOf("ท"));
  const auto word = TextLayout::Of("Việt", {}, {});
  EXPECT_EQ(word->glyphs[0].face, word->glyphs[2].face);
}

TEST_F(TextBlockTest, BreaksLinesWhereTheLanguageAllows) {
  // `room` and `widestLine` are texts whose widths give the box and the expected size.
  struct Case {
    std::string text, room, widestLine;
    int lines;
  };
  // The space at a break does not count in the width, while spaces that begin a text do. In the
  // second case three characters fit, but the third goes down with the full stop. A word too long
  // for the box is split, so five letters in room for two make three lines, and an empty line
  // counts as one.
  const Case cases[] = {
      {"hold the wall", "hold the wa", "hold the", 2},
      {"一二三。", "一二三", "一二", 2},  // A full stop starts no line.
      {"ภาษาไทย", "ภาษาไท", "ภาษา", 2},
      {"mmmmm", "mm", "mm", 3},
      {"  a\n\nb", "mmmmm", "  a", 3},
  };
  for (const Case& entry : cases) {
    const TextBlock block = Block(entry.text, {.wrap = true}, {WidthOf(entry.room), 0});
    EXPECT_EQ(block.LineCount(), entry.lines) << entry.text;
    EXPECT_NEAR(block.Size().x, WidthOf(entry.widestLine), 1) << entry.text;
  }
  EXPECT_EQ(Block("wall", {.wrap = true}, {1, 0}).LineCount(), 4);
  EXPECT_EQ(Block("").Size(), Vec2(0));
}

// However narrow the box, and even where a word has to be split between letters.
TEST_F(TextBlockTest, NoLineBeginsWithAMarkThatCloses) {
  struct Case {
    std::string text;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"1回転ごとに2コインを鋳造、1ウェーブ最大8。", {"。", "、", "ー", "ェ"}},
      {"「ちょっと待って」と言った。", {"」", "ょ", "っ", "。"}},
      {"第一次抽奖（限时）！好吗？", {"）", "！", "？"}},
      {"첫 뽑기는 무료예요!", {"!"}},
      {"Ton premier tirage (offert) !", {")", "!"}},
      {"«Первая попытка» — за наш счёт!", {"»", "!"}},
      {"Gear-speed 100%, rate 0.25/s.", {"-", "%", ".", "/", ","}},
      {"आपका पहला बुलावा हमारी ओर से।", {"।"}},
  };
  for (const Case& entry : cases) {
    // Marks are recognised by face and glyph id, so each is shaped alone first.
    std::vector<const TextLayout::Glyph*> marks;
    for (const std::string& mark : entry.marks) marks.push_back(&TextLayout::Of(mark, {}, {})->glyphs.at(0));
    const auto isMark = [&](const TextLayout::Glyph& glyph) {
      return std::ranges::any_of(marks, [&](auto mark) { return mark->face == glyph.face && mark->id == glyph.id; });
    };

    // Each width from one pixel up to the whole text is tried, so that a break is tested at many
    // places.
    for (float room = 1; room <= WidthOf(entry.text); ++room) {
      const auto layout = TextLayout::Of(entry.text, {.wrap = true}, {room, 0});
      for (std::size_t i = 1; i < layout->glyphs.size(); ++i) {
        // Half a font size tells a new line from the small vertical shifts that glyphs may have
        // within one.
        const bool beginsLine = layout->glyphs[i].pen.y > layout->glyphs[i - 1].pen.y + layout->fontSize / 2;
        EXPECT_FALSE(beginsLine && isMark(layout->glyphs[i])) << entry.text << " at " << room << ", glyph " << i;
      }
    }
  }
}

TEST_F(TextBlockTest, ShrinksToHalfAtMostAndBeforeSplittingAWord) {
  const float width = WidthOf("Leaderboard");
  EXPECT_TRUE(Block("Leaderboard", {}, {width * 0.8f, 40}).IsCutOff());
  // The text would have to shrink to 0.4 of its size, which is below the half allowed, so it is
  // still cut off.
  EXPECT_TRUE(Block("Leaderboard", {.shrink = true}, {width * 0.4f, 40}).IsCutOff());

  // With both wrap and shrink set, shrinking comes first: the word stays on one line at about
  // 20.8, which is 0.8 of the default size of 26.
  TextBlock block = Block("Leaderboard", {.wrap = true, .shrink = true}, {width * 0.8f, 200});
  EXPECT_FALSE(block.IsCutOff());
  EXPECT_EQ(block.LineCount(), 1);
  EXPECT_NEAR(block.FittedSize(), 26 * 0.8f, 1);
  // A wider box fits the text anew from the style's size, not from the shrunk one.
  block.SetBox({width, 200});
  EXPECT_EQ(block.FittedSize(), 26);
}

TEST_F(TextBlockTest, AlignsInItsBoxOrAroundTheOrigin) {
  const TextStyle style{.align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Bottom};
  const Rect boxed = Block("Go", style, {200, 100}).Bounds();
  EXPECT_FLOAT_EQ(boxed.Center().x, 100);
  EXPECT_FLOAT_EQ(boxed.Max().y, 100);
  // Without a box, the text is centred on the origin itself.
  EXPECT_FLOAT_EQ(Block("Go", style).Bounds().Center().x, 0);
  EXPECT_FLOAT_EQ(Block("Go ").EndCaret().x, WidthOf("Go "));
}

TEST_F(TextBlockTest, LayoutsAreSharedUntilTheDefaultFontChanges) {
  const auto simplified = TextLayout::Of("骨", {}, {});
  // Neither the colour nor the box changes this layout, so the same object comes back.
  EXPECT_EQ(TextLayout::Of("骨", {.color = {1, 0, 0, 1}}, {50, 50}), simplified);
  Fonts::SetDefault("Kestrune_JP");
  EXPECT_NE(TextLayout::Of("骨", {}, {})->glyphs[0].face, simplified->glyphs[0].face);
}

}  // namespace
