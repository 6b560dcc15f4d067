#pragma once

/// Language codes: the values of the language setting and the column names of the text tables.
namespace LanguageCfType {
inline constexpr char ZH_CN[] = "ZH_CN";
inline constexpr char JP[] = "JP";
inline constexpr char KR[] = "KR";
inline constexpr char DE[] = "DE";
inline constexpr char FR[] = "FR";
inline constexpr char ES[] = "ES";
inline constexpr char PT[] = "PT";
inline constexpr char RU[] = "RU";
inline constexpr char ID[] = "ID";
inline constexpr char IT[] = "IT";
inline constexpr char VN[] = "VN";
inline constexpr char TH[] = "TH";
inline constexpr char HI[] = "HI";
inline constexpr char MS[] = "MS";
inline constexpr char EN[] = "EN";
inline constexpr char ZH_TW[] = "ZH_TW";
}  // namespace LanguageCfType
