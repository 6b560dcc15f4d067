/*
 * Puts the local and the cloud save side by side and makes the chosen one the user data. ToInit
 * has to hand over both saves before the screen loads. Two flags, the chosen side and the confirm
 * step, drive the view: the buttons set a flag and redraw the cards. Confirming stores the save
 * and restarts the game, while closing clears the account id.
 */
#include "ui/screens/profile/account/SignSaveSelectUI.h"

#include "config/DataModule.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/BattleSnapshots.h"
#include "engine/core/List.h"
#include "engine/core/Routine.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/migration/UserDataAdapter_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/cloud/CloudSaveStore.h"
#include "services/platform/PlatformModule.h"
#include "ui/screens/profile/account/SignInUI.h"
#include "views/UI_SignSUnit.h"
#include "views/UI_SignSaveSelectUI.h"

REGISTER_SCREEN(SignSaveSelectUI);

namespace {

struct SaveFact {
  const char* labelKey;
  std::string value;
};

/// The cloud's document comes from outside, and its stage id may be anything.
std::string StageNumberOf(const std::string& stageId) {
  // Five digits are required before the table is asked: "10103" is looked up, while "1010" and
  // "1010a" give "0".
  constexpr size_t kStageIdLength = 5;
  const bool isStageId = stageId.size() == kStageIdLength && stageId.find_first_not_of("0123456789") == stageId.npos;
  return isStageId ? StageRewardDataHandler::Instance().GetStateLevel(stageId) : "0";
}

// Looks for a uuid, not a type; the callers pass the currency's type constant as the uuid. A save
// without such an entry counts as 0.
int ItemCountIn(const UserData& save, std::string_view uuid) {
  const auto found = std::ranges::find(save.itemList, uuid, &UserItemData::uuid);
  return found == save.itemList.end() ? 0 : (*found)->count;
}

std::vector<SaveFact> FactsOf(const UserData& save) {
  // Counts the entries of the list and ignores their `count` field.
  const auto heroes = std::ranges::count(save.itemList, std::string_view(UserItemType::Hero), &UserItemData::type);
  return {{"SignSaveSelectUI_010_1", StageNumberOf(save.levelProgress.nowLevelID)},
          {"SignSaveSelectUI_010_2", ToText(save.userExpLevel.level)},
          {"Common_012", ToText(ItemCountIn(save, UserItemType::Gem))},
          {"Common_013", ToText(ItemCountIn(save, UserItemType::Coin))},
          {"SignSaveSelectUI_010_3", ToText(heroes)}};
}

}  // namespace

void SignSaveSelectUI::ToInit(std::shared_ptr<UserData> local, std::shared_ptr<UserData> cloud) {
  localData = std::move(local);
  clondData = std::move(cloud);
}

void SignSaveSelectUI::OnLoad() {
  // The cards dereference both saves, so the screen closes before anything is wired or drawn.
  if (!localData || !clondData) return Hide();
  PopIn();
  selectCloud = isSelecting = false;
  AllOnClick();
  RefreshRenderer();
}

// Gives up the shared saves, so the next opening needs a new ToInit first.
void SignSaveSelectUI::OnUnLoad() { localData = clondData = nullptr; }

void SignSaveSelectUI::AllOnClick() {
  // Builds a click handler that writes to a member through the captured reference, so it must not
  // outlive this screen.
  const auto sets = [this](bool& flag, bool value) {
    return [this, &flag, value] {
      flag = value;
      RefreshRenderer();
    };
  };
  OnClick(view->m_saveCubeLocal->m_selectBtn, sets(selectCloud, false));
  OnClick(view->m_saveCubeCloud->m_selectBtn, sets(selectCloud, true));
  OnClick(view->m_SelectBtn, sets(isSelecting, true));
  OnClick(view->m_CancelBtn, sets(isSelecting, false));
  OnClick(view->m_SureBtn, [this] { KeepChosen(); });
  OnClick(view->m_closeBtn, [this] { CancelLink(); });
}

void SignSaveSelectUI::RefreshRenderer() {
  refreshSignSCube(*view->m_saveCubeLocal, false);
  refreshSignSCube(*view->m_saveCubeCloud, true);
  // The third card repeats the chosen side for the confirm step. Its highlight is hidden after the
  // refresh.
  refreshSignSCube(*view->m_saveCubeSure, selectCloud);
  view->m_saveCubeSure->m_light->SetVisible(false);
  view->m_cMode->SetIndex(isSelecting);
}

void SignSaveSelectUI::refreshSignSCube(UI_SignSCube& card, bool isCloud) const {
  const std::vector<SaveFact> facts = FactsOf(isCloud ? *clondData : *localData);
  // The renderer holds its own copy of the facts, so it does not depend on the local vector.
  card.m_List->SetRenderer<UI_SignSUnit>([facts](int index, Ptr<UI_SignSUnit> row) {
    // The row index also sets m_cMode, so the order of the facts in FactsOf is part of the layout.
    row->m_cMode->SetIndex(index);
    row->m_tName->SetText(Lz().GetText(facts.at(index).labelKey));
    row->m_tInfo->SetText(facts.at(index).value);
  });
  card.m_List->SetItemCount(Count(facts));
  card.m_infoF1->SetText(Lz().GetText(isCloud ? "SignSaveSelectUI_003_2" : "SignSaveSelectUI_003_1"));
  // With the cloud chosen, the cloud card gets 1 and the local card 0. The confirm card is passed
  // selectCloud itself and so gets 1 either way.
  card.m_cSure->SetIndex(isCloud == selectCloud);
}

void SignSaveSelectUI::KeepChosen() {
  // Adapter is given no save, so the chosen one has to be in place before it runs.
  DataModule::Instance()->GetUser()->SetData(selectCloud ? clondData : localData);
  UserDataAdapter_Utility::Adapter();
  if (selectCloud) {  // An interrupted battle belongs to the save that is given up.
    InGameMainSaveDataUtility::Clear();
    InGameEndlessSaveDataUtility::Clear();
  }
  CloudSaveStore::ConfirmChoice();
  // Put off with DelayFrame, so that the restart does not happen inside the click handler.
  DelayFrame(whileLoaded, KernelContr::Restart);
}

void SignSaveSelectUI::CancelLink() {
  constexpr float kNoticeSeconds = 2;
  // The id is held in two places, the platform module and the user data, and both are cleared.
  PlatformModule::openId.clear();
  DataModule::Instance()->GetUser()->ClearOpenId();
  Hide();
  HideUI<SignInUI>();
  UI_Utility::ShowShortWait(Lz().GetText("SignSaveSelectUI_013"), kNoticeSeconds);
}
