/*
 * Formats and parses numbers, cuts and joins texts, and asks ICU about characters and plural
 * forms. Parsing goes through TryParse, which trims and then insists on using up the text; the
 * ParseOrFault callers turn its empty answer into a Fault. The splitting functions all end in
 * SplitAny, and the NonEmpty ones filter its result. The only state kept between calls is the
 * cache of plural rules, guarded by a mutex.
 */
#include "engine/core/Text.h"

#include <unicode/brkiter.h>
#include <unicode/plurrule.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Fault.h"
#include "engine/core/Math.h"

namespace {

template <class Float>
std::string ShortestForm(Float value) {
  if (value == 0) return "0";  // Not "-0".
  // Without an exponent the longest doubles are tiny ones, with over 300 zeros after the point and
  // up to 17 digits: fewer than 330 characters, so to_chars cannot run out of room.
  std::array<char, 400> digits;
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is removed: "+5" gives 5. "+-5" keeps its plus and is
  // refused, where removing it would have read -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Each test refuses something else: the error covers empty text and numbers too large for the
  // type, `stop` covers leftovers as in "12px", and isfinite covers "inf" and "nan", which
  // from_chars accepts for floats.
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

template <class Number>
Number ParseOrFault(std::string_view text) {
  if (const auto value = TryParse<Number>(text)) return *value;
  throw Fault(fmt::format("\"{}\" is not a valid {}", text, TypeName(typeid(Number))));
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    // 'B' is 66, and adding 'a' - 'A' = 32 gives 98, 'b'. The bytes of longer UTF-8 characters lie
    // outside both letter ranges and stay as they are.
    if (c >= from && c <= from + ('z' - 'a')) c += to - from;
  }
  return shifted;
}

}  // namespace

std::string ToText(float value) { return ShortestForm(value); }
std::string ToText(double value) { return ShortestForm(value); }

std::string ToFixed(double value, int decimals) {
  // Rounded before formatting, because fmt takes an exact half to the even digit: 2.5 without
  // decimals would become "2".
  return fmt::format("{:.{}f}", RoundAway(value, decimals) + 0.0, decimals);  // Adding zero drops the sign of -0.
}

std::string ToDecimals(double value, int mostDecimals) {
  std::string text = ToFixed(value, mostDecimals);
  // Without a point the zeros are part of the number: stripping them would turn "100" into "1".
  if (!Contains(text, ".")) return text;
  // "1.50" becomes "1.5" here, while "2.00" becomes "2." and loses its point in the next step.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// The width counts the minus sign, so negative numbers get one more: -5 with 3 digits gives
// "-005". Longer numbers are not cut.
std::string ZeroPad(int64_t value, int digits) { return fmt::format("{:0{}}", value, digits + (value < 0)); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

int ParseInt(std::string_view text) { return ParseOrFault<int>(text); }
int64_t ParseInt64(std::string_view text) { return ParseOrFault<int64_t>(text); }
float ParseFloat(std::string_view text) { return ParseOrFault<float>(text); }

std::vector<std::string> Split(std::string_view text, char separator) { return SplitAny(text, {&separator, 1}); }

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  return SplitAnyNonEmpty(text, {&separator, 1});
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
  std::vector<std::string> fields;
  while (true) {
    const size_t end = text.find_first_of(separators);
    // Added even if empty, so "a,,b" gives three fields and an empty text gives one. Without a
    // further separator `end` is npos, and substr takes the rest.
    fields.emplace_back(text.substr(0, end));
    if (end == text.npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> SplitAnyNonEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string> fields = SplitAny(text, separators);
  std::erase(fields, "");
  return fields;
}

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
  std::string joined;
  for (const std::string& field : fields) {
    // Compares addresses, not contents: a later field equal to the first still gets its separator,
    // and so does one that follows an empty first field.
    if (&field != &fields.front()) joined += separator;
    joined += field;
  }
  return joined;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  // The empty result still points into `text`. As with any view returned here, the caller must
  // keep the text alive.
  if (first == text.npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 forever without moving on. Inserted text is not searched
  // again, so replacing "a" by "aa" in "aa" ends with "aaaa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::vector<std::string_view> Graphemes(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), text.size(), &status));
  const std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance("", status));
  if (U_FAILURE(status)) throw Fault(fmt::format("cannot walk a text: {}", u_errorName(status)));
  breaks->setText(source.getAlias(), status);

  std::vector<std::string_view> graphemes;
  // Over UTF-8 the iterator reports byte offsets, so they can cut `text` directly. Each call gives
  // the end of one character, and an empty text gives none. The pieces are views into the caller's
  // text.
  for (int start = 0, end; (end = breaks->next()) != icu::BreakIterator::DONE; start = end) {
    graphemes.push_back(text.substr(start, end - start));
  }
  return graphemes;
}

namespace {

/// Reading a language's rules takes far longer than applying them, and texts with counts fill whole lists.
const icu::PluralRules& PluralRulesOf(std::string_view locale) {
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> known;
  // Held while rules are read too, so that two threads don't load the same language. The returned
  // reference outlives the lock: entries are never removed, and the map growing does not move the
  // rules.
  const std::lock_guard lock(guard);
  if (const auto found = known.find(locale); found != known.end()) return *found->second;

  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(std::string(locale).c_str()), status));
  if (U_FAILURE(status)) throw Fault(fmt::format("no plural rules for {}: {}", locale, u_errorName(status)));
  return *known.emplace(std::string(locale), std::move(rules)).first->second;
}

}  // namespace

bool HasHiddenCharacters(std::string_view text) {
  constexpr uint32_t kHidden = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
  for (int32_t at = 0, length = static_cast<int32_t>(text.size()); at < length;) {
    UChar32 code = 0;
    U8_NEXT(text.data(), at, length, code);
    // U8_NEXT gives a negative code for malformed UTF-8, which counts as hidden too. Line breaks
    // and tabs are control characters, so a text of several lines is reported as well.
    if (code < 0 || (U_GET_GC_MASK(code) & kHidden)) return true;
  }
  return false;
}

std::string PluralCategory(std::string_view locale, double count) {
  std::string category;
  PluralRulesOf(locale).select(count).toUTF8String(category);
  return category;
}

std::vector<int> ParseInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  // "1,,3" gives 1 and 3, but a field of blanks is not empty: "1, ,3" throws the Fault of
  // ParseInt.
  for (const std::string& field : SplitNonEmpty(text, separator)) numbers.push_back(ParseInt(field));
  return numbers;
}
