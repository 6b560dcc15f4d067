/*
 * Turns text keys into finished texts in the player's language. A lookup takes a row from one of
 * two tables, picks the column of the current language and falls back to English where that is
 * empty. Filling then runs in two steps: plural choices in braces are settled by the counts among
 * the parameters, and after that the numbered placeholders are replaced. The language is looked up
 * again on each call, so a changed setting takes effect with the next text. A few network messages
 * are built in and need no table row.
 */
#include "config/tables/text/LocalizationData.h"

#include <algorithm>
#include <optional>

#include "config/ConfigModule.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/LanguageCfType.h"
#include "engine/core/Text.h"

namespace {

// The most values that are collected from a rogue's extra entries, for the placeholders F1 to F9.
constexpr size_t kMaxPlaceholders = 9;

struct TextLanguage {
  std::string_view code;
  std::string_view locale;  // Whose plural rules the texts follow.
  // A pointer to the member that holds this language's text, so that one piece of code can read
  // any column of a row.
  std::string LocalizationData::*column;
  std::string_view retry;
  std::string_view noNetwork;
  std::string_view loadFailed;
};

// A new language needs an entry here besides its column. Without one its texts appear in English
// with English plural rules, and the retry and no-network messages are empty. The locale can
// differ from the code, as "ko" does for KR.
constexpr TextLanguage kTextLanguages[] = {
    {LanguageCfType::EN, "en", &LocalizationData::EN, "Retry",
     "Unable to connect to network. Please check your network and try again.",
     "Failed to load resources. Please check your network and try again."},
    {LanguageCfType::TH, "th", &LocalizationData::TH, "ลองอีกครั้ง",
     "ไม่สามารถเชื่อมต่อเครือข่ายได้ กรุณาตรวจสอบเครือข่ายของคุณแล้วลองอีกครั้ง",
     "โหลดทรัพยากรไม่สำเร็จ กรุณาตรวจสอบเครือข่ายของคุณแล้วลองอีกครั้ง"},
    {LanguageCfType::ES, "es", &LocalizationData::ES, "Reintentar",
     "No se puede conectar a la red. Por favor, comprueba tu conexión de red y vuelve a intentarlo.",
     "No se pudieron cargar los recursos. Por favor, comprueba tu conexión de red y vuelve a intentarlo."},
    {LanguageCfType::KR, "ko", &LocalizationData::KR, "다시 시도",
     "네트워크에 연결할 수 없습니다. 네트워크를 확인한 후 다시 시도해 주세요",
     "리소스를 불러오지 못했습니다. 네트워크를 확인한 후 다시 시도해 주세요"},
    {LanguageCfType::MS, "ms", &LocalizationData::MS, "Cuba lagi",
     "Tidak dapat menyambung ke rangkaian. Sila periksa rangkaian anda dan cuba lagi.",
     "Gagal memuatkan sumber. Sila periksa rangkaian anda dan cuba lagi."},
    {LanguageCfType::DE, "de", &LocalizationData::DE, "Wiederholen",
     "Keine Verbindung zum Netzwerk. Bitte überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.",
     "Ressourcen konnten nicht geladen werden. Bitte überprüfen Sie Ihr Netzwerk und versuchen Sie es erneut."},
    {LanguageCfType::JP, "ja", &LocalizationData::JP, "再試行",
     "ネットワークに接続できませんでした。ネットワークを確認してからもう一度お試しください",
     "リソースを読み込めませんでした。ネットワークを確認してからもう一度お試しください"},
    {LanguageCfType::PT, "pt", &LocalizationData::PT, "Tentar novamente",
     "Não foi possível conectar à rede. Por favor, verifique sua rede e tente novamente.",
     "Não foi possível carregar os recursos. Por favor, verifique sua rede e tente novamente."},
    {LanguageCfType::ID, "id", &LocalizationData::ID, "Coba lagi",
     "Tidak dapat terhubung ke jaringan. Periksa jaringan Anda dan coba lagi.",
     "Gagal memuat sumber daya. Periksa jaringan Anda dan coba lagi."},
    {LanguageCfType::ZH_TW, "zh_Hant", &LocalizationData::ZH_TW, "重試", "無法連線到網路，請檢查網路後重試",
     "資源載入失敗，請檢查網路後重試"},
    {LanguageCfType::ZH_CN, "zh", &LocalizationData::ZH_CN, "重试", "无法连接到网络，请检查网络后重试",
     "资源加载失败请检查网络后重试."},
    {LanguageCfType::VN, "vi", &LocalizationData::VN, "Thử lại",
     "Không thể kết nối mạng. Vui lòng kiểm tra kết nối mạng và thử lại.",
     "Không thể tải tài nguyên. Vui lòng kiểm tra kết nối mạng và thử lại."},
    {LanguageCfType::IT, "it", &LocalizationData::IT, "Riprova",
     "Impossibile connettersi alla rete. Controlla la connessione e riprova.",
     "Impossibile caricare le risorse. Controlla la connessione e riprova."},
    {LanguageCfType::RU, "ru", &LocalizationData::RU, "Повторить",
     "Не удаётся подключиться к сети. Пожалуйста, проверьте подключение и повторите попытку.",
     "Не удалось загрузить ресурсы. Пожалуйста, проверьте подключение и повторите попытку."},
    {LanguageCfType::FR, "fr", &LocalizationData::FR, "Réessayer",
     "Impossible de se connecter au réseau. Veuillez vérifier votre connexion réseau et réessayer.",
     "Impossible de charger les ressources. Veuillez vérifier votre connexion réseau et réessayer."},
    {LanguageCfType::HI, "hi", &LocalizationData::HI, "पुनः प्रयास करें",
     "नेटवर्क से कनेक्ट नहीं हो सका। कृपया अपने नेटवर्क की जाँच करें और पुनः प्रयास करें।",
     "संसाधन लोड नहीं हो सके। कृपया अपने नेटवर्क की जाँच करें और पुनः प्रयास करें।"},
};

// The result points into the constant array and stays valid; an unlisted code gives null, which
// the callers have to handle.
Ptr<const TextLanguage> FindTextLanguage(std::string_view code) {
  const auto found = std::ranges::find(kTextLanguages, code, &TextLanguage::code);
  return found == std::end(kTextLanguages) ? nullptr : found;
}

/// English for a program that reads the tables without starting the game.
Ptr<const TextLanguage> CurrentTextLanguage() {
  // This check must come before the settings are read.
  if (!ConfigModule::Instance()) return FindTextLanguage(LanguageCfType::EN);
  return FindTextLanguage(Settings().language);
}

std::string Translated(Ptr<const LocalizationData> row) {
  if (!row) return {};
  const auto language = CurrentTextLanguage();
  // An empty cell counts as not translated, so a gap in a column shows the English text and not a
  // blank.
  const bool isTranslated = language && !(*row.*language->column).empty();
  return isTranslated ? *row.*language->column : row->EN;
}

/// The count that a parameter shows, as in "12", "1,500", "2.5" or "[color=#FFEB64]12[/color]"; none for a parameter
/// that is not a number.
std::optional<double> CountIn(std::string_view shown) {
  std::string digits;
  bool inTag = false;
  for (const char letter : shown) {
    // Text in square brackets is skipped, as are commas and spaces: "[color=#FFEB64]1,500[/color]"
    // leaves "1500". A comma is thus taken as a thousands separator, and "2,5" would count as 25.
    if (letter == '[' || letter == ']')
      inTag = letter == '[';
    else if (!inTag && letter != ',' && letter != ' ')
      digits += letter;
  }
  return TryParseDouble(digits);
}

/// Where a text names a parameter in a choice: the number after "F", counted from 1; 0 if there is none.
size_t ChoiceParameter(std::string_view head) {
  if (head.size() < 2 || head.front() != 'F') return 0;
  // "F2" gives 2, while "Fx" and "F-2" both give 0, so a caller can subtract 1 from any other
  // result.
  return static_cast<size_t>(std::max(0, TryParseInt(head.substr(1)).value_or(0)));
}

/// The form of one choice "F1|one:day|other:days" that goes with the parameter's count: that of its plural category,
/// else "other". None where the text is no such choice, which then stands as it is.
std::optional<std::string> ChosenForm(std::string_view choice, const std::vector<std::string>& values,
                                      std::string_view locale) {
  const auto parts = Split(choice, '|');
  const size_t parameter = ChoiceParameter(parts.front());
  // Ordinary text in braces ends here and is kept, braces included.
  if (parts.size() < 2 || parameter == 0) return std::nullopt;

  // A parameter that is missing or not a number has no plural category and takes the "other" form.
  const auto count = parameter <= values.size() ? CountIn(values[parameter - 1]) : std::nullopt;
  const std::string category = count ? PluralCategory(locale, *count) : "other";
  std::optional<std::string> other;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string_view name = BeforeFirst(parts[i], ':');
    // BeforeFirst gives back the whole part when it has no colon. Such a part makes the choice
    // invalid, unless an earlier part has already matched.
    if (name.size() == parts[i].size()) return std::nullopt;
    const std::string form(AfterFirst(parts[i], ':'));
    // An exact match wins at once, while "other" is only remembered, so it may stand anywhere in
    // the list.
    if (name == category) return form;
    if (name == "other") other = form;
  }
  // Without a match and without an "other" form this is empty, and the choice stays in the text
  // unchanged.
  return other;
}

/// Replaces each choice "{F1|one:day|other:days}" by the form that the count of F1 asks for in that language.
std::string ChoosePluralForms(std::string_view text, const std::vector<std::string>& values, std::string_view locale) {
  std::string chosen;
  // Each round moves the text up to and including one choice into the result and cuts it off the
  // input, so a chosen form is not searched for further choices. With F1 as "3" in English, "[F1]
  // {F1|one:day|other:days} left" becomes "[F1] days left"; the placeholder itself is filled by
  // the caller.
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    // An opening brace that is never closed ends the search, and the rest is appended as it
    // stands.
    if (close == text.npos) break;
    const auto form = ChosenForm(text.substr(open + 1, close - open - 1), values, locale);
    chosen.append(text.substr(0, open)).append(form ? *form : std::string(text.substr(open, close + 1 - open)));
    text.remove_prefix(close + 1);
  }
  return chosen.append(text);
}

std::string_view CurrentLocale() {
  const auto language = CurrentTextLanguage();
  return language ? language->locale : "en";
}

std::string FillInOrder(std::string text, const std::vector<std::string>& values) {
  // Choices are settled first, so that placeholders inside a chosen form are filled as well and
  // braces inside a value are not taken for a choice.
  text = ChoosePluralForms(text, values, CurrentLocale());
  // Placeholders count from 1 and the list from 0. An empty value removes its placeholder here,
  // whereas Fill leaves it standing.
  for (size_t i = 0; i < values.size(); ++i) text = ReplaceAll(text, "[F" + ToText(i + 1) + "]", values[i]);
  return text;
}

/// The first number in the text, with its sign and fraction; empty if there is none.
std::string_view FirstNumberIn(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  size_t begin = text.find_first_of(kDigits);
  if (begin == text.npos) return {};

  size_t end = text.find_first_not_of(kDigits, begin);
  // A dot belongs to the number only if a digit follows it directly: "2.5%" gives "2.5", but "3."
  // at the end of a sentence gives "3".
  const bool hasFraction = end != text.npos && text[end] == '.' && text.find_first_of(kDigits, end) == end + 1;
  if (hasFraction) end = text.find_first_not_of(kDigits, end + 1);
  if (begin > 0 && text[begin - 1] == '-') --begin;
  // The end is cut off first because it is counted from the start of the whole text. For
  // "x-12.5%", begin is 1 and end is 6, which gives "-12.5".
  return text.substr(0, end).substr(begin);
}

}  // namespace

// Searches the second table, which holds the texts of other tables' rows, and warns about a
// missing key before it returns null.
Ptr<const Localization2Data> LocalizationDataHandler::GetByKey2(std::string_view key) const {
  const auto row = rowTexts.Find(key);
  if (!row) WarnMissing(key);
  return row;
}

// Unlike GetText this has no English fallback: an empty cell or an unlisted language gives an
// empty text. Without a language argument the current one is used.
std::string LocalizationDataHandler::GetLanguageCode(const LocalizationData& data, std::string_view outLangType) const {
  const auto language = outLangType.empty() ? CurrentTextLanguage() : FindTextLanguage(outLangType);
  return language ? data.*language->column : std::string();
}

std::string LocalizationDataHandler::GetText(std::string_view id) const { return Translated(Get(id)); }

std::string LocalizationDataHandler::GetTextByParam(std::string_view id,
                                                    const std::vector<std::string>& parameters) const {
  return Fill(GetText(id), parameters);
}

std::string LocalizationDataHandler::Fill(std::string_view written, const std::vector<std::string>& parameters) const {
  // The count is read from the parameter as it will be shown, so colour tags and separators in it
  // do no harm.
  std::string text = ChoosePluralForms(written, parameters, CurrentLocale());
  for (size_t i = 0; i < parameters.size(); ++i) {
    // An empty parameter leaves its placeholder visible in the text.
    if (parameters[i].empty()) continue;
    const std::string name = "F" + ToText(i + 1);
    text = ReplaceAll(text, "[" + name + "]", parameters[i]);
    // Texts may also write the placeholder in full-width brackets.
    text = ReplaceAll(text, "【" + name + "】", parameters[i]);
  }
  return text;
}

std::string LocalizationDataHandler::GetText_ZH_CH(std::string_view id) const {
  const auto row = Get(id);
  // Reads the Chinese column whatever the current language is, without a fallback to English.
  return row ? row->ZH_CN : std::string();
}

std::string LocalizationDataHandler::GetText_Image_Icon(std::string_view uiName, std::string_view id) const {
  return GetText(std::string("Image_").append(uiName).append("_").append(id));
}

std::string LocalizationDataHandler::GetNetLanguageCode() const {
  const auto language = CurrentTextLanguage();
  return language ? std::string(language->noNetwork) : std::string();
}

std::string LocalizationDataHandler::GetNetLanguageCode1() const {
  const auto language = CurrentTextLanguage();
  return language ? std::string(language->retry) : std::string();
}

std::string LocalizationDataHandler::GetLoadFailedText() const {
  const auto language = CurrentTextLanguage();
  // Falls back to English for an unlisted language, where the other two built-in messages are
  // empty. This relies on the English entry in the array above.
  return std::string(language ? language->loadFailed : FindTextLanguage(LanguageCfType::EN)->loadFailed);
}

std::string LocalizationDataHandler::GetTextByTableNameAndkKey(std::string_view table, std::string_view key,
                                                               std::string_view id) const {
  // The key is made of table, column and row id, joined by underscores.
  return RowText(std::string(table).append("_").append(key).append("_"), id);
}

std::string LocalizationDataHandler::RowText(std::string_view prefix, std::string_view id) const {
  return Translated(GetByKey2(std::string(prefix).append(id)));
}

std::string LocalizationDataHandler::GetText_Entry_Name(std::string_view id) const {
  std::string text = GetText_Entry_Detail(id);
  // Strips the value from the description to leave a name: "Damage+[F1]%" becomes "Damage". Every
  // hyphen and per cent sign goes, also one inside a word.
  for (const char* valuePart : {"+[F1]", "-", "%"}) text = ReplaceAll(text, valuePart, "");
  return text;
}

std::string LocalizationDataHandler::GetText_EntryWithValue_Detail(std::string_view entry) const {
  const auto fields = Split(entry, '_');
  // An entry is an id and a value joined by an underscore, so "12_30" fills 30 into the text of
  // entry 12. Without an underscore the second at() throws.
  return FillInOrder(GetText_Entry_Detail(fields.at(0)), {fields.at(1)});
}

std::string LocalizationDataHandler::GetText_RogueData_Info(const RogueData& rogue) const {
  return FillInOrder(GetText_Rogue_Info(rogue.ID),
                     {ToText(rogue.F1), ToText(rogue.F2), ToText(rogue.F3), ToText(rogue.F4), ToText(rogue.F5),
                      ToText(rogue.F6), ToText(rogue.F7), rogue.F8, rogue.F9});
}

std::string LocalizationDataHandler::GetText_RogueData_Info_F1(const RogueData& rogue) const {
  // The same text as above, but its placeholders are filled from the extra entries and not from
  // the F columns.
  return FillInOrder(GetText_Rogue_Info(rogue.ID), GetRogueExEntryValues(rogue));
}

std::vector<std::string> LocalizationDataHandler::GetRogueExEntryValues(const RogueData& rogue) const {
  std::vector<std::string> values;
  for (const std::string& entry : rogue.ExEntry) {
    const auto fields = Split(entry, '_');
    // Field 0 is the entry's id and is skipped. The values of all entries share one numbering:
    // "a_10_5%" and "b_-3" give 10, 5 and -3 for F1 to F3.
    for (size_t i = 1; i < fields.size() && values.size() < kMaxPlaceholders; ++i) {
      // A field without a digit takes no place, so the values after it move up by one placeholder.
      if (const std::string_view number = FirstNumberIn(fields[i]); !number.empty()) values.emplace_back(number);
    }
  }
  return values;
}
