// The language that the device is set to, and the game's language that serves it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class DeviceLanguage {
 public:
  /// From a locale name such as "pt_BR.UTF-8" or "zh-Hant".
  explicit DeviceLanguage(std::string_view locale);

  bool IsChinese_wx() const { return Is("zh"); }  ///< In either script.
  bool IsChinese() const { return IsChinese_wx() && !isChineseTraditional(); }
  bool isChineseTraditional() const;
  bool IsJapanese() const { return Is("ja"); }
  bool IsKorean() const { return Is("ko"); }
  bool IsGerman() const { return Is("de"); }
  bool IsFrench() const { return Is("fr"); }
  bool IsSpanish() const { return Is("es"); }
  bool IsPortuguese() const { return Is("pt"); }
  bool IsRussian() const { return Is("ru"); }
  bool IsIndonesian() const { return Is("id"); }
  bool IsItalian() const { return Is("it"); }
  bool IsVietnamese() const { return Is("vi"); }
  bool IsThai() const { return Is("th"); }
  bool IsHindi() const { return Is("hi"); }
  bool IsMalay() const { return Is("ms"); }

  struct Choice {
    std::string_view code;
    std::string_view logName;
  };
  /// English for a language that the game does not speak.
  Choice GameLanguage() const;

 private:
  bool Is(std::string_view language) const { return tags.front() == language; }

  std::vector<std::string> tags;  ///< Language, then script, region and encoding; in lower case.
};
