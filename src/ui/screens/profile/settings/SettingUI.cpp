/*
 * Runs the settings pop-up: OnLoad wires the buttons once, and refreshUI draws what can change
 * afterwards. A tap on a switch flips the flag in AudioModule and then calls refreshUI, so the
 * screen keeps no copy of the audio state. The other buttons lead to further screens or links,
 * copy the account id or save to the cloud. Copying and saving both depend on the account id being
 * non-empty.
 */
#include "ui/screens/profile/settings/SettingUI.h"

#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "engine/window/Application.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "ui/screens/profile/settings/Avatar.h"
#include "views/UI_SettingUI.h"

REGISTER_SCREEN(SettingUI);

namespace {

constexpr float kUploadWaitSeconds = 5;

std::string AccountId() { return DataModule::Instance()->GetUser()->GetOpenID(); }

Action Opens(const char* screen) {
  return [screen] { UIModule::Instance()->ShowUI(screen); };
}

// The handler keeps its own copy of the link, as it runs long after this call. With an empty link
// the tap does nothing.
Action OpensLink(std::string url) {
  return [url] {
    if (!url.empty()) Application::OpenLink(url);
  };
}

// Without an id the clipboard keeps what it had, and only the tip differs.
void CopyAccountId() {
  const std::string id = AccountId();
  if (!id.empty()) Application::SetClipboard(id);
  UI_Utility::ShowTip(Lz().GetText(id.empty() ? "SettingUI_011" : "SettingUI_012"));
}

void SaveToCloud() {
  // Without an account the tap leads to the sign-in screen and this call saves nothing.
  if (AccountId().empty()) return Opens("SignInUI")();
  DataModule::Instance()->GetUser()->CloudSave(/*isShowTip=*/true);
  // The wait gets a fixed time here; it isn't tied to the result of CloudSave.
  UI_Utility::ShowShortWait("", kUploadWaitSeconds);
}

/// The last unlocked stage is the one still to win.
std::string StagesPassed() {
  // This relies on the list being in the order of unlocking. With stages 1, 2 and 3 unlocked, the
  // size is 3 and index 1 gives stage 2 as the last one passed. With one entry or none, nothing
  // has been passed yet.
  const std::vector<std::string>& unlocked = UserDoc().levelProgress.unLockLevels;
  return unlocked.size() < 2 ? "0" : StageRewardDataHandler::Instance().GetStateLevel(unlocked[unlocked.size() - 2]);
}

/// Only a linked account gives the player an id; without one there is nothing to show or to copy.
void ShowAccountId(UI_SetingCom& panel) {
  const std::string id = AccountId();
  panel.m_txt_ID->SetPlainText("ID:" + id);
  panel.m_txt_ID->SetVisible(!id.empty());
  panel.m_btn_Copy->SetVisible(!id.empty());
}

}  // namespace

void SettingUI::OnLoad() {
  PopIn();
  AllOnClick();
  view->m_Com->m_n16->SetText(Lz().GetText("SettingUI_006") + ":" + Settings().GetReleaseStr());
  refreshUI();
}

void SettingUI::AllOnClick() {
  UI_SetingCom& panel = *view->m_Com;
  HideOnClick(view->m_closeBtn2);
  HideOnClick(panel.m_CloseBtn);

  // Pointers to members let one handler serve all three switches. The flag is read at the tap, not
  // at wiring: if isMusicOn is true then, SetMusic gets false and refreshUI puts the switch at
  // index 1.
  const auto wireSwitch = [this](UI_SettingItem& row, bool AudioModule::*isOn, void (AudioModule::*set)(bool)) {
    OnClick(row.m_changeBtn, [this, isOn, set] {
      AudioModule& audio = *AudioModule::Instance();
      (audio.*set)(!(audio.*isOn));
      refreshUI();
    });
  };
  wireSwitch(*panel.m_item1, &AudioModule::isMusicOn, &AudioModule::SetMusic);
  wireSwitch(*panel.m_item2, &AudioModule::isSoundOn, &AudioModule::SetSound);
  wireSwitch(*panel.m_item3, &AudioModule::isVibratesOn, &AudioModule::SetVibrates);

  OnClick(panel.m_item4->m_languageBtn, Opens("SettingLangUI"));
  OnClick(panel.m_item6->m_yellowBtn, Opens("SettingAskUI"));
  // The links are read while wiring, so a later change to these settings doesn't reach buttons
  // that are already wired.
  OnClick(panel.m_item8->m_languageBtn, OpensLink(Settings().fansPageLink));
  OnClick(panel.m_item9->m_languageBtn, Opens("AnnounceUI"));
  OnClick(panel.m_fwbtn, OpensLink(Settings().termsLink));
  OnClick(panel.m_ysbtn, OpensLink(Settings().privacyLink));
  OnClick(panel.m_btn_CutHead, Opens("SetHeadUI"));
  OnClick(panel.m_btn_touch, Opens("SetHeadUI"));
  OnClick(panel.m_btn_SettingName, Opens("SetNameUI"));
  OnClick(panel.m_btn_Copy, CopyAccountId);
  OnClick(panel.m_saveBtn, SaveToCloud);
}

void SettingUI::refreshUI() {
  UI_SetingCom& panel = *view->m_Com;
  // Gift codes open up with the stage after the one in the rule: if F1 is 10, the unlocked list
  // must contain "11". The panel's m_cHigh is switched along with the row.
  const bool takesCodes = Contains(UserDoc().levelProgress.unLockLevels, ToText(GameRule("RedemptionCode").F1 + 1));
  panel.m_item6->SetVisible(takesCodes);
  panel.m_cHigh->SetIndex(!takesCodes);

  const AudioModule& audio = *AudioModule::Instance();
  // On these switches index 0 means on and 1 means off, hence the negation.
  panel.m_item1->m_changeBtn->m_c1->SetIndex(!audio.isMusicOn);
  panel.m_item2->m_changeBtn->m_c1->SetIndex(!audio.isSoundOn);
  panel.m_item3->m_changeBtn->m_c1->SetIndex(!audio.isVibratesOn);
  ShowPlayerCard();
}

void SettingUI::ShowPlayerCard() {
  UI_SetingCom& panel = *view->m_Com;
  ShowWornAvatar(panel.m_img_Head, panel.m_img_HeadFrame);
  panel.m_txt_Name->SetPlainText(UserHeadData_Utility::GetPlayerName());
  ShowAccountId(panel);
  panel.m_txt_Atk->SetText(UserKingData_Utility::CombatValueAcronym(GameKnowledgeData::allCombatValue));
  panel.m_txt_Level->SetText(StagesPassed());
}
