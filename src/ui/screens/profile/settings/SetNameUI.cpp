/*
 * Takes a new name from the input field, checks it, charges for it when the free rename is gone,
 * and saves it. The field is cut to the byte limit on each change, and Confirm trims and cuts once
 * more before its checks. ApplyNewName runs last, after any payment.
 */
#include "ui/screens/profile/settings/SetNameUI.h"

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/text/Fonts.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "ui/screens/profile/settings/SettingUI.h"
#include "views/UI_SetNameUI.h"

REGISTER_SCREEN(SetNameUI);

namespace {

// Exactly 200 gems are enough.
bool CanPayForRename() { return UserItemData_Utility::GetItemCount(UserItemType::Gem) >= SetNameUI::setNameDiamond; }

}  // namespace

std::string SetNameUI::TruncateToUtf8ByteLength(std::string_view value, int maxByteLength) {
  std::string kept;
  // Adds whole visible characters and stops at the first that does not fit. With a limit of 16,
  // five Chinese characters of 3 bytes make 15; a sixth would make 18 and is left out.
  for (const std::string_view character : Graphemes(value)) {
    if (Count(kept) + Count(character) > maxByteLength) break;
    kept += character;
  }
  return kept;
}

bool SetNameUI::CanShowName(std::string_view name) { return !HasHiddenCharacters(name) && Fonts::CanDraw(name); }

void SetNameUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_Touch);
  OnClick(view->m_obj_Panel->m_btn_SetName, [this] { Confirm(); });
  view->m_obj_Panel->m_inputText->SetMaxLength(NameMaxByteLength);
  view->m_obj_Panel->m_inputText->onChanged.Set(whileLoaded, [this] { HandleInputNameChanged(); });
  ShowPrice();
}

void SetNameUI::ShowPrice() {
  UI_btn_SetName& button = *view->m_obj_Panel->m_btn_SetName;
  // True while the free rename is unused; Confirm asks the same question before it charges.
  const bool isFree = UserHeadData_Utility::GetIsOneSet();
  button.m_c1_ColorType->SetIndex(!isFree);
  button.m_btn_SetName->m_c1_txtType->SetIndex(isFree);
  button.m_btn_SetName->m_c1_ShowRed->SetIndex(!CanPayForRename());
  UICommon_Utility::CurrencyComText(button.m_btn_SetName, ToText(setNameDiamond));
}

void SetNameUI::HandleInputNameChanged() {
  ui::TextInput& input = *view->m_obj_Panel->m_inputText;
  // Cut by bytes on each change, so the player sees at once how much of the name will be kept.
  input.SetText(TruncateToUtf8ByteLength(input.Text(), NameMaxByteLength));
}

void SetNameUI::Confirm() {
  ui::TextInput& input = *view->m_obj_Panel->m_inputText;
  // Trimmed before the cut, so spaces in front do not use up the 16 bytes.
  const std::string name = TruncateToUtf8ByteLength(Trim(input.Text()), NameMaxByteLength);
  // Puts the result back, so the field shows the very name that is checked and saved.
  input.SetText(name);
  if (name.empty()) return UI_Utility::ShowTip(Lz().GetText("Tip_045"));
  if (!CanShowName(name)) return UI_Utility::ShowTip(Lz().GetText("Tip_048"));
  // The last check of the name itself; all of them come before the payment, so a refused name
  // costs nothing.
  if (name == UserHeadData_Utility::GetPlayerName()) return UI_Utility::ShowTip(Lz().GetText("Tip_046"));

  if (!UserHeadData_Utility::GetIsOneSet()) {
    if (!CanPayForRename()) return UI_Utility::ShowTip(Lz().GetText("Tip_022"));
    // Must run before ApplyNewName, which ends the free rename: the test above has to see the
    // state from before this change.
    UserItemData_Utility::ReduceUserItemCount(UserItemType::Gem, setNameDiamond, UIName);
  }
  ApplyNewName(name);
}

void SetNameUI::ApplyNewName(const std::string& newName) {
  UserHeadData_Utility::SetPlayerName(newName);  // Also uses up the free rename.
  // After the name is set, so that an open settings screen picks up the new one.
  if (const Ptr<SettingUI> settings = ShownUI<SettingUI>()) settings->refreshUI();
  Hide();
}
