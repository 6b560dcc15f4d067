// The only number formatting, parsing and splitting code of the game. Texts are UTF-8; nothing depends on a locale.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The shortest form that reads back the same, without ".0" or exponent: 10011.0f gives "10011".
std::string ToText(float value);
std::string ToText(double value);
template <std::integral T>
std::string ToText(T value) {
  return std::to_string(value);
}

/// Exactly so many decimals ("1.50"), or at most so many ("1.5"). Halves go away from zero.
std::string ToFixed(double value, int decimals);
std::string ToDecimals(double value, int mostDecimals);
/// With leading zeros up to so many digits.
std::string ZeroPad(int64_t value, int digits);

// The whole text, but for blanks around it, must be one number that fits the type.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// For text that has to be a number: anything else is a Fault.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
/// A list like "1,3,5". Empty fields are skipped.
std::vector<int> ParseInts(std::string_view text, char separator = ',');

/// Keeps empty fields, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
/// Splits at each of the characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
std::vector<std::string> SplitAnyNonEmpty(std::string_view text, std::string_view separators);
std::string Join(const std::vector<std::string>& fields, std::string_view separator);

// One side of a separator. Without one, the whole text counts as the first and as the last field.
inline std::string_view BeforeFirst(std::string_view text, char separator) {
  return text.substr(0, text.find(separator));
}
inline std::string_view AfterLast(std::string_view text, char separator) {
  return text.substr(text.rfind(separator) + 1);
}
inline std::string_view AfterFirst(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  return at == text.npos ? std::string_view() : text.substr(at + 1);
}

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Letter case, of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The characters as a reader counts them: a letter with its marks, or a whole emoji, is one.
std::vector<std::string_view> Graphemes(std::string_view text);

/// Whether the text holds a character that is not drawn but acts unseen: a control character (DEL too), a line or
/// paragraph separator, or a format character such as a bidirectional control or a zero-width space.
bool HasHiddenCharacters(std::string_view text);

/// The plural form that a language's grammar asks for with this count, as named by the Unicode plural rules: "zero",
/// "one", "two", "few", "many" or "other". `locale` is a code such as "en", "ru" or "zh_Hant".
std::string PluralCategory(std::string_view locale, double count);

/// Lets hashed containers with string keys be searched by string_view.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
