/*
 * Cuts a locale name into lower-case tags and picks the game's language, mainly by the first of
 * them.
 */
#include "config/DeviceLanguage.h"

#include "config/vocabulary/LanguageCfType.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"

// "pt_BR.UTF-8" becomes "pt", "br", "utf" and "8", so the first tag alone answers for the
// language.
DeviceLanguage::DeviceLanguage(std::string_view locale) : tags(SplitAny(ToLower(locale), "_-.@")) {}

// A script tag outranks the region: "zh-Hans-HK" is simplified despite its "hk", while "zh_TW" is
// traditional. A bare "zh" names neither and counts as simplified.
bool DeviceLanguage::isChineseTraditional() const {
  if (!IsChinese_wx() || Contains(tags, "hans")) return false;
  return Contains(tags, "hant") || Contains(tags, "tw") || Contains(tags, "hk") || Contains(tags, "mo");
}

DeviceLanguage::Choice DeviceLanguage::GameLanguage() const {
  if (IsChinese()) return {LanguageCfType::ZH_CN, "中文"};
  if (isChineseTraditional()) return {LanguageCfType::ZH_TW, "繁体中文"};
  if (IsJapanese()) return {LanguageCfType::JP, "日文"};
  if (IsKorean()) return {LanguageCfType::KR, "韩文"};
  if (IsGerman()) return {LanguageCfType::DE, "德文"};
  if (IsFrench()) return {LanguageCfType::FR, "法文"};
  if (IsSpanish()) return {LanguageCfType::ES, "西班牙文"};
  if (IsPortuguese()) return {LanguageCfType::PT, "葡萄牙文"};
  if (IsRussian()) return {LanguageCfType::RU, "俄文"};
  if (IsIndonesian()) return {LanguageCfType::ID, "印尼文"};
  if (IsItalian()) return {LanguageCfType::IT, "意大利文"};
  if (IsVietnamese()) return {LanguageCfType::VN, "越南文"};
  if (IsThai()) return {LanguageCfType::TH, "泰文"};
  if (IsHindi()) return {LanguageCfType::HI, "印地文"};
  if (IsMalay()) return {LanguageCfType::MS, "马来文"};
  return {LanguageCfType::EN, "英文"};
}
