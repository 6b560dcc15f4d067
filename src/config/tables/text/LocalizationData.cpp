#include "config/tables/text/LocalizationData.h"

#include <algorithm>

#include "config/ConfigModule.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/LanguageCfType.h"
#include "engine/core/Text.h"

namespace {

constexpr size_t kMaxPlaceholders = 9;

struct TextLanguage {
  std::string_view code;
  std::string LocalizationData::*column;
  std::string_view retry;
  std::string_view noNetwork;
};

constexpr TextLanguage kTextLanguages[] = {
    {LanguageCfType::EN, &LocalizationData::EN, "Retry",
     "Unable to connect to network. Please check your network and try again."},
    {LanguageCfType::TH, &LocalizationData::TH, "ลองอีกครั้ง",
     "ไม่สามารถเชื่อมต่อเครือข่ายได้ กรุณาตรวจสอบเครือข่ายของคุณแล้วลองอีกครั้ง"},
    {LanguageCfType::ES, &LocalizationData::ES, "Reintentar",
     "No se puede conectar a la red. Por favor, comprueba tu conexión de red y vuelve a intentarlo."},
    {LanguageCfType::KR, &LocalizationData::KR, "다시 시도",
     "네트워크에 연결할 수 없습니다. 네트워크를 확인한 후 다시 시도해 주세요"},
    {LanguageCfType::MS, &LocalizationData::MS, "Cuba lagi",
     "Tidak dapat menyambung ke rangkaian. Sila periksa rangkaian anda dan cuba lagi."},
    {LanguageCfType::DE, &LocalizationData::DE, "Wiederholen",
     "Keine Verbindung zum Netzwerk. Bitte überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut."},
    {LanguageCfType::JP, &LocalizationData::JP, "再試行",
     "ネットワークに接続できませんでした。ネットワークを確認してからもう一度お試しください"},
    {LanguageCfType::PT, &LocalizationData::PT, "Tentar novamente",
     "Não foi possível conectar à rede. Por favor, verifique sua rede e tente novamente."},
    {LanguageCfType::ID, &LocalizationData::ID, "Coba lagi",
     "Tidak dapat terhubung ke jaringan. Periksa jaringan Anda dan coba lagi."},
    {LanguageCfType::ZH_TW, &LocalizationData::ZH_TW, "重試", "無法連線到網路，請檢查網路後重試"},
    {LanguageCfType::ZH_CN, &LocalizationData::ZH_CN, "重试", "无法连接到网络，请检查网络后重试"},
    {LanguageCfType::VN, &LocalizationData::VN, "Thử lại",
     "Không thể kết nối mạng. Vui lòng kiểm tra kết nối mạng và thử lại."},
    {LanguageCfType::IT, &LocalizationData::IT, "Riprova",
     "Impossibile connettersi alla rete. Controlla la connessione e riprova."},
    {LanguageCfType::RU, &LocalizationData::RU, "Повторить",
     "Не удаётся подключиться к сети. Пожалуйста, проверьте подключение и повторите попытку."},
    {LanguageCfType::FR, &LocalizationData::FR, "Réessayer",
     "Impossible de se connecter au réseau. Veuillez vérifier votre connexion réseau et réessayer."},
    {LanguageCfType::HI, &LocalizationData::HI, "पुनः प्रयास करें",
     "नेटवर्क से कनेक्ट नहीं हो सका। कृपया अपने नेटवर्क की जाँच करें और पुनः प्रयास करें।"},
};

Ptr<const TextLanguage> FindTextLanguage(std::string_view code) {
  const auto found = std::ranges::find(kTextLanguages, code, &TextLanguage::code);
  return found == std::end(kTextLanguages) ? nullptr : found;
}

/// English for a program that reads the tables without starting the game.
Ptr<const TextLanguage> CurrentTextLanguage() {
  if (!ConfigModule::Instance()) return FindTextLanguage(LanguageCfType::EN);
  return FindTextLanguage(Settings().language);
}

std::string Translated(Ptr<const LocalizationData> row) {
  if (!row) return {};
  const auto language = CurrentTextLanguage();
  const bool isTranslated = language && !(*row.*language->column).empty();
  return isTranslated ? *row.*language->column : row->EN;
}

std::string FillInOrder(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) text = ReplaceAll(text, "[F" + ToText(i + 1) + "]", values[i]);
  return text;
}

/// The first number in the text, with its sign and fraction; empty if there is none.
std::string_view FirstNumberIn(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  size_t begin = text.find_first_of(kDigits);
  if (begin == text.npos) return {};

  size_t end = text.find_first_not_of(kDigits, begin);
  const bool hasFraction = end != text.npos && text[end] == '.' && text.find_first_of(kDigits, end) == end + 1;
  if (hasFraction) end = text.find_first_not_of(kDigits, end + 1);
  if (begin > 0 && text[begin - 1] == '-') --begin;
  return text.substr(0, end).substr(begin);
}

}  // namespace

Ptr<const Localization2Data> LocalizationDataHandler::GetByKey2(std::string_view key) const {
  const auto row = rowTexts.Find(key);
  if (!row) WarnMissing(key);
  return row;
}

std::string LocalizationDataHandler::GetLanguageCode(const LocalizationData& data, std::string_view outLangType) const {
  const auto language = outLangType.empty() ? CurrentTextLanguage() : FindTextLanguage(outLangType);
  return language ? data.*language->column : std::string();
}

std::string LocalizationDataHandler::GetText(std::string_view id) const { return Translated(Get(id)); }

std::string LocalizationDataHandler::GetTextByParam(std::string_view id,
                                                    const std::vector<std::string>& parameters) const {
  std::string text = GetText(id);
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].empty()) continue;
    const std::string name = "F" + ToText(i + 1);
    text = ReplaceAll(text, "[" + name + "]", parameters[i]);
    text = ReplaceAll(text, "【" + name + "】", parameters[i]);
  }
  return text;
}

std::string LocalizationDataHandler::GetText_ZH_CH(std::string_view id) const {
  const auto row = Get(id);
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

std::string LocalizationDataHandler::GetTextByTableNameAndkKey(std::string_view table, std::string_view key,
                                                               std::string_view id) const {
  return RowText(std::string(table).append("_").append(key).append("_"), id);
}

std::string LocalizationDataHandler::RowText(std::string_view prefix, std::string_view id) const {
  return Translated(GetByKey2(std::string(prefix).append(id)));
}

std::string LocalizationDataHandler::GetText_Entry_Name(std::string_view id) const {
  std::string text = GetText_Entry_Detail(id);
  for (const char* valuePart : {"+[F1]", "-", "%"}) text = ReplaceAll(text, valuePart, "");
  return text;
}

std::string LocalizationDataHandler::GetText_EntryWithValue_Detail(std::string_view entry) const {
  const auto fields = Split(entry, '_');
  return FillInOrder(GetText_Entry_Detail(fields.at(0)), {fields.at(1)});
}

std::string LocalizationDataHandler::GetText_RogueData_Info(const RogueData& rogue) const {
  return FillInOrder(GetText_Rogue_Info(rogue.ID),
                     {ToText(rogue.F1), ToText(rogue.F2), ToText(rogue.F3), ToText(rogue.F4), ToText(rogue.F5),
                      ToText(rogue.F6), ToText(rogue.F7), rogue.F8, rogue.F9});
}

std::string LocalizationDataHandler::GetText_RogueData_Info_F1(const RogueData& rogue) const {
  return FillInOrder(GetText_Rogue_Info(rogue.ID), GetRogueExEntryValues(rogue));
}

std::vector<std::string> LocalizationDataHandler::GetRogueExEntryValues(const RogueData& rogue) const {
  std::vector<std::string> values;
  for (const std::string& entry : rogue.ExEntry) {
    const auto fields = Split(entry, '_');
    for (size_t i = 1; i < fields.size() && values.size() < kMaxPlaceholders; ++i) {
      if (const std::string_view number = FirstNumberIn(fields[i]); !number.empty()) values.emplace_back(number);
    }
  }
  return values;
}
