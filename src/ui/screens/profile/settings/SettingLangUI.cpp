/*
 * Fills a list with one row for each language, marks the row that matches the current setting and,
 * on a tap, stores the new choice and restarts the game. Rows, row count and scroll position all
 * come from one fixed list, so its order is the order on screen.
 */
#include "ui/screens/profile/settings/SettingLangUI.h"

#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/LanguageCfType.h"
#include "engine/core/List.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/UIModule.h"
#include "views/UI_SettingLangUI.h"
#include "views/UI_setLangItem.h"

REGISTER_SCREEN(SettingLangUI);

namespace {

const std::vector<std::string>& LangList() {
  using namespace LanguageCfType;
  static const std::vector<std::string> languages = {EN,    DE,    FR, ES, PT, RU, IT, JP,
                                                     ZH_CN, ZH_TW, KR, ID, VN, TH, HI, MS};
  return languages;
}

void ChooseLanguage(const std::string& language) {
  // Tapping the language already in use must not cost the player a restart.
  if (language == Settings().language) return;
  Settings().language = language;
  // Written before the restart, so that the choice is already stored when the game comes up again.
  KeyValueStore::Instance().SetText("LangSetting", language);
  UIModule::Instance()->FontLoad();
  KernelContr::Restart();
}

}  // namespace

void SettingLangUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
  HideOnClick(view->m_CloseBtn);

  view->m_list->SetRenderer<UI_setLangItem>([this](int index, Ptr<UI_setLangItem> item) {
    const std::string& language = LangList().at(index);
    item->m_c1->SetIndex(language == Settings().language);
    item->m_cLange->SetPage(language);
    item->m_info->SetText(Lz().GetLanguageCode(*Lz().Get("SettingLangUI_001"), language));
    OnClick(item, [language] { ChooseLanguage(language); });
  });
  view->m_list->SetItemCount(Count(LangList()));
  // The floor of 0 keeps a negative index, from a language not in the list, away from the scroll
  // call.
  view->m_list->ScrollToView(std::max(0, IndexOf(LangList(), Settings().language)));
}
