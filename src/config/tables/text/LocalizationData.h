#pragma once

#include "config/tables/TableHandler.h"

struct RogueData;

/// One text in every language. An empty column falls back to English.
struct LocalizationData {
  std::string code;
  std::string ZH_CN, EN, ZH_TW, JP, KR, DE, FR, ES, PT, RU, ID, IT, VN, TH, HI, MS;

  JSON_FIELDS(code, ZH_CN, EN, ZH_TW, JP, KR, DE, FR, ES, PT, RU, ID, IT, VN, TH, HI, MS)
};

using Localization2Data = LocalizationData;

/// Every text that the game shows. The first table holds those of screens and tips; the second the names and
/// descriptions of table rows, under Table_column_id. A missing text is a warning and reads as empty.
class LocalizationDataHandler : public TableHandler<LocalizationData> {
 public:
  LocalizationDataHandler() : TableHandler("LocalizationData", &LocalizationData::code) {}
  static LocalizationDataHandler& Instance();

  bool Parse2(std::string_view text) { return rowTexts.Parse(text); }
  Ptr<const Localization2Data> GetByKey2(std::string_view key) const;
  /// The column of that language, by default the current one, without the fall-back.
  std::string GetLanguageCode(const LocalizationData& data, std::string_view outLangType = {}) const;
  std::string GetLanguageCode1(const Localization2Data& data) const { return GetLanguageCode(data); }

  std::string GetText(std::string_view id) const;
  /// Fills [F1], [F2] and so on; an empty parameter leaves its placeholder standing.
  std::string GetTextByParam(std::string_view id, const std::vector<std::string>& parameters) const;
  /// The same for a text in hand. Either also makes the words agree with a count: "{F1|one:day|other:days}" becomes
  /// the form that the current language's plural rules ask for with the number in F1, or else its "other" form.
  std::string Fill(std::string_view text, const std::vector<std::string>& parameters) const;
  std::string GetText_ZH_CH(std::string_view id) const;
  /// The name of a picture with lettering in the current language.
  std::string GetText_Image_Icon(std::string_view uiName, std::string_view id) const;
  /// The network failure message and its retry button, which are needed before any table has loaded.
  std::string GetNetLanguageCode() const;
  std::string GetNetLanguageCode1() const;
  /// What a failed load of the game's files says: in the current language, or in English for one without texts.
  std::string GetLoadFailedText() const;

  std::string GetTextByTableNameAndkKey(std::string_view table, std::string_view key, std::string_view id) const;
  std::string GetText_Rule_Statement(std::string_view id) const { return RowText("GameRule_Statement_", id); }
  std::string GetText_Hero_Name(std::string_view id) const { return RowText("Hero_name_", id); }
  std::string GetText_Hero_Info(std::string_view id) const { return RowText("Hero_Info_", id); }
  std::string GetText_Hero_SkillName(std::string_view id) const { return RowText("Hero_SkillName_", id); }
  std::string GetText_Hero_RankName(std::string_view id) const { return RowText("Hero_Rank_", id); }
  std::string GetText_FunGear_Name(std::string_view id) const { return RowText("FunGear_name_", id); }
  std::string GetText_FunGear_Info(std::string_view id) const { return RowText("FunGear_Info_", id); }
  std::string GetText_Shop_Info(std::string_view id) const { return RowText("Shop_Info_", id); }
  std::string GetText_Store_Info(std::string_view id) const { return RowText("Store_Info_", id); }
  std::string GetText_TaskTrackingID_Info(std::string_view id) const { return RowText("TaskTrackingID_Info_", id); }
  std::string GetText_Entry_Detail(std::string_view id) const { return RowText("Entry_Detail_", id); }
  std::string GetText_Item_Name(std::string_view id) const { return RowText("Item_name_", id); }
  std::string GetText_Item_Info(std::string_view id) const { return RowText("Item_Info_", id); }
  std::string GetText_Item_Info2(std::string_view id) const { return RowText("Item_Info2_", id); }
  std::string GetText_Rogue_ChineseName(std::string_view id) const { return RowText("Rogue_ChineseName_", id); }
  std::string GetText_Rogue_Info(std::string_view id) const { return RowText("Rogue_Info_", id); }
  std::string GetText_Sticker_Name(std::string_view id) const { return RowText("Strick_Name_", id); }
  std::string GetText_MonsterBook_Info(std::string_view id) const { return RowText("MonsterBook_Info_", id); }
  std::string GetText_MonsterBook_Name(std::string_view id) const { return RowText("MonsterBook_Name_", id); }
  std::string GetText_MonsterBook_Map(std::string_view id) const { return RowText("MonsterBook_Map_", id); }
  std::string GetText_CastleSkin_Name(std::string_view id) const { return RowText("CastleSkin_Name_", id); }
  std::string GetText_Head_Info(std::string_view id) const { return RowText("Head_Info_", id); }
  std::string GetText_Head_Name(std::string_view id) const { return RowText("Head_Name_", id); }
  std::string GetText_Rare_ShowName(std::string_view id) const { return RowText("Rare_ShowName_", id); }
  std::string GetText_Stage_Name(std::string_view id) const { return RowText("Stage_Name_", id); }

  /// An entry's description without its value.
  std::string GetText_Entry_Name(std::string_view id) const;
  /// The description of an entry string such as "Atk_20", with its value.
  std::string GetText_EntryWithValue_Detail(std::string_view entry) const;
  /// An upgrade's description, filled from its F1 to F9.
  std::string GetText_RogueData_Info(const RogueData& rogueData) const;
  /// The same, filled from the numbers in its entries.
  std::string GetText_RogueData_Info_F1(const RogueData& rogueData) const;
  std::vector<std::string> GetRogueExEntryValues(const RogueData& rogueData) const;

  TableHandler<Localization2Data> rowTexts{"Localization2Data", &Localization2Data::code};

 private:
  std::string RowText(std::string_view prefix, std::string_view id) const;
};

/// The texts, for short: `Lz().GetText("Common_016")`.
inline const LocalizationDataHandler& Lz() { return LocalizationDataHandler::Instance(); }
