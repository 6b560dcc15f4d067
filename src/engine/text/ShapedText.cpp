/*
 * Turns a text into glyphs and finds where its lines may start. The constructor decodes the text,
 * picks a face for each character, and passes stretches of the same face to FontFace::Shape as one
 * run, with a new paragraph at a line feed. LineStartsOf needs no fonts: it marks places by the
 * kinds of the neighbouring characters, then lays the word breaks found by ICU over them. Both
 * count in bytes of the text, so the clusters of glyphs can be looked up among the line starts.
 */
#include "engine/text/ShapedText.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace {

struct Character {
  UChar32 code;
  int begin;
};

std::vector<Character> Decode(std::string_view text) {
  std::vector<Character> characters;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const int length = static_cast<int>(text.size());
  for (int at = 0; at < length;) {
    Character character{.begin = at};
    // Moves `at` past the character. Malformed bytes become U+FFFD, so they show as a replacement
    // character and do not stop the loop.
    U8_NEXT_OR_FFFD(bytes, at, length, character.code);
    characters.push_back(character);
  }
  return characters;
}

bool IsLatinLetter(UChar32 code) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(code, &status) == USCRIPT_LATIN;
}

FontFace* FirstFaceWith(UChar32 code, std::span<FontFace* const> faces) {
  const auto found = std::ranges::find_if(faces, [&](FontFace* face) { return face->Has(code); });
  return found == faces.end() ? nullptr : *found;
}

/// If the display face lacks one of a text's Latin letters, as in Vietnamese, a face for all of them: words that
/// change their face halfway look broken.
FontFace* StandInForLatin(const std::vector<Character>& characters, std::span<FontFace* const> faces) {
  for (const Character& character : characters) {
    if (character.code < 0x80 || !u_isalpha(character.code) || !IsLatinLetter(character.code)) continue;
    FontFace* face = FirstFaceWith(character.code, faces);
    if (face && !face->IsDisplay()) return face;
  }
  return nullptr;
}

FontFace* ChooseFace(UChar32 code, FontFace* previous, FontFace* latin, std::span<FontFace* const> faces) {
  // Invisible characters, such as a zero-width joiner, stay in the current run: they neither split
  // it nor count as missing from a face.
  if (u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return previous ? previous : faces.front();
  // A combining mark stays with its letter's face where possible, as shaping can only place it on
  // the letter within one run.
  if (previous && (U_GET_GC_MASK(code) & U_GC_M_MASK) && previous->Has(code)) return previous;
  if (latin && IsLatinLetter(code) && latin->Has(code)) return latin;
  return FirstFaceWith(code, faces);
}

bool IsLineBreakClass(UChar32 code, std::initializer_list<ULineBreak> classes) {
  const auto lineBreak = static_cast<ULineBreak>(u_getIntPropertyValue(code, UCHAR_LINE_BREAK));
  return std::ranges::find(classes, lineBreak) != classes.end();
}

/// Full stops, commas, hyphens, closing brackets and quotes, units after a number, small kana and the long vowel mark,
/// a danda.
bool ClosesText(UChar32 code) {
  // The line breaking classes put opening and closing curly quotes together; the general category
  // tells them apart.
  const int category = u_charType(code);
  return category == U_END_PUNCTUATION || category == U_FINAL_PUNCTUATION ||
         IsLineBreakClass(code, {U_LB_CLOSE_PUNCTUATION, U_LB_CLOSE_PARENTHESIS, U_LB_EXCLAMATION, U_LB_INFIX_NUMERIC,
                                 U_LB_BREAK_SYMBOLS, U_LB_NONSTARTER, U_LB_CONDITIONAL_JAPANESE_STARTER,
                                 U_LB_POSTFIX_NUMERIC, U_LB_BREAK_AFTER, U_LB_HYPHEN});
}

/// Opening brackets and quotes, currency signs before a number.
bool OpensText(UChar32 code) {
  const int category = u_charType(code);
  return category == U_START_PUNCTUATION || category == U_INITIAL_PUNCTUATION ||
         IsLineBreakClass(code, {U_LB_OPEN_PUNCTUATION, U_LB_PREFIX_NUMERIC});
}

}  // namespace

ShapedText::ShapedText(std::string_view text, std::span<FontFace* const> faces) {
  if (text.empty()) return;
  lacksGlyph = faces.empty();
  if (lacksGlyph) return;

  const std::vector<Character> characters = Decode(text);
  FontFace* const latin = StandInForLatin(characters, faces);
  FontFace* runFace = nullptr;
  int runBegin = 0;
  const auto switchTo = [&](FontFace* face, int at) {
    // No face means that no run is open. A run goes into the last paragraph, so it has to be
    // closed before another paragraph is added.
    if (face == runFace) return;
    if (runFace) runFace->Shape(text, runBegin, at, paragraphs.back());
    runFace = face;
    runBegin = at;
  };

  paragraphs.emplace_back();
  for (const Character& character : characters) {
    if (u_charType(character.code) == U_CONTROL_CHAR) {
      // Control characters get no glyph and end the run. In "ab\ncd", bytes 0 to 2 are shaped into
      // the first paragraph and bytes 3 to 5 into the second.
      switchTo(nullptr, character.begin);
      if (character.code == '\n') paragraphs.emplace_back();
      continue;
    }
    FontFace* face = ChooseFace(character.code, runFace, latin, faces);
    lacksGlyph |= !face;
    // What no face has is shaped with the first one, which puts its glyph for missing characters
    // there.
    switchTo(face ? face : faces.front(), character.begin);
  }
  switchTo(nullptr, static_cast<int>(text.size()));
}

std::vector<LineStart> LineStartsOf(std::string_view text) {
  // One entry more than there are bytes, as ICU also reports the end of the text. Bytes inside a
  // character keep kNever.
  std::vector<LineStart> starts(text.size() + 1, LineStart::kNever);
  const std::vector<Character> characters = Decode(text);
  for (std::size_t i = 1; i < characters.size(); ++i) {
    if (!ClosesText(characters[i].code) && !OpensText(characters[i - 1].code))
      starts[characters[i].begin] = LineStart::kInsideWord;
  }

  UErrorCode status = U_ZERO_ERROR;
  // Kept between calls, as opening one is costly. It holds the text it is working through, so two
  // threads must not be in here at once. If it cannot be opened, lines can start only at the
  // places marked above.
  static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
  const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  if (breaker.isNull()) return starts;
  ubrk_setUText(breaker.getAlias(), source.getAlias(), &status);
  if (U_FAILURE(status)) return starts;
  for (int at = ubrk_first(breaker.getAlias()); at != UBRK_DONE; at = ubrk_next(breaker.getAlias())) {
    // ICU's word breaks override the marks above. For "ab)" the result is between words at 0 and
    // 3, inside a word at 1, and never at 2, before the bracket.
    starts[at] = LineStart::kBetweenWords;
  }
  return starts;
}
