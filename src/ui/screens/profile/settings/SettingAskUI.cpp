/*
 * Redeems a gift code typed by the player. Confirm first looks in the local table, whose codes are
 * paid at once and noted in the save. Any other code goes to the cloud in two steps: LookUp reads
 * what it gives, then Redeem marks it as used and grants only after that succeeded. During both
 * steps isLookingUp blocks a second lookup, and each way out passes through EndLookUp.
 */
#include "ui/screens/profile/settings/SettingAskUI.h"

#include "config/DataModule.h"
#include "config/tables/shop/AwardCodeData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/cloud/CloudCodeStore.h"
#include "views/UI_SettingAskUI.h"

REGISTER_SCREEN(SettingAskUI);

/// What a code in the cloud gives.
struct RemoteGift {
  std::vector<std::string> rewardKeys;
  // These are not granted here: AddAskRw adds them to the list of bought items kept in
  // UICommon_Utility.
  std::vector<std::string> shopIds;
};

namespace {

constexpr float kUnseenWaitSeconds = 0.5f;

void GrantAndShow(const std::vector<std::string>& rewardKeys) {
  // With no keys, no reward window opens.
  if (!rewardKeys.empty()) UICommon_Utility::ShowReward(UserItemData_Utility::GrantRewardKeys(rewardKeys));
}

void RedeemLocal(const AwardCodeData& code) {
  // Notes the code and tests it in one step: a code already in the list is refused. It is noted
  // before the reward is given, so each local code pays once per save.
  if (!AddUnique(EditUserKVData(KVkeyType::cdKey)->list, code.Id)) return UI_Utility::ShowTip(Lz().GetText("Tip_038"));
  GrantAndShow(code.Reward);
}

/// Only what can really be granted: one bad reward key drops them all, and unknown shop ids are left out.
RemoteGift ReadGift(const std::string& document) {
  // A document that does not parse is replaced by a null value.
  const json::Value info = json::TryParse<json::Value>(document).value_or(nullptr)["Info"];
  // Splits a field at its commas: "Coin_100,Gem_5" gives two entries. A field that is not a string
  // gives an empty list.
  const auto listed = [&info](std::string_view field) {
    return info[field].IsString() ? Split(info[field].AsString(), ',') : std::vector<std::string>();
  };

  RemoteGift gift{listed("Items"), listed("ShopId")};
  if (!std::ranges::all_of(gift.rewardKeys,
                           [](const auto& key) { return !!UserItemData_Utility::CreatUserItemDataByKey(key); })) {
    Debuger::Warn("兑换码信息错误1:");
    gift.rewardKeys.clear();
  }
  std::erase_if(gift.shopIds, [](const std::string& id) { return !ShopDataHandler::Instance().Get(id); });
  return gift;
}

const char* TipOf(std::string_view status) {
  if (status == CloudCodeStore::kOk) return "Tip_041";
  if (status == CloudCodeStore::kAlreadyUsed) return "Tip_038";
  // Any other status, such as kError, ends at Tip_039.
  return status == CloudCodeStore::kNotExist ? "Tip_040" : "Tip_039";
}

}  // namespace

void SettingAskUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_noBtn);
  OnClick(view->m_yesBtn, [this] { Confirm(); });
}

void SettingAskUI::Confirm() {
  const std::string code(view->m_inputText->Text());
  if (code.empty()) return UI_Utility::ShowTip(Lz().GetText("Tip_037"));

  // Find, not Get: a miss would put the code into the log.
  if (const Ptr<const AwardCodeData> row = AwardCodeDataHandler::Instance().Find(code)) return RedeemLocal(*row);
  // Only cloud codes are held back by the flag; a local code is still redeemed while a lookup
  // runs.
  if (!isLookingUp) LookUp(code);
}

void SettingAskUI::LookUp(const std::string& code) {
  // Set before the request, so that an answer arriving at once finds the flag already up and can
  // clear it.
  isLookingUp = true;
  UI_Utility::ShowShortPauseWait(kUnseenWaitSeconds);
  CloudCodeStore::ReadCDKData(code,
                              Owned(this, [this, code](const std::string& status, const std::string& info, auto&) {
                                // A failed read ends the lookup here. A good one leaves it open,
                                // and Redeem ends it.
                                if (status != CloudCodeStore::kOk) return EndLookUp(status);
                                Redeem(code, ReadGift(info));
                              }));
}

/// Marks the code first, so that it can never pay twice; one that would give nothing stays unused.
void SettingAskUI::Redeem(const std::string& code, const RemoteGift& gift) {
  // Happens when all the entries were dropped or the document listed none. The code is not marked,
  // so it can be tried again later.
  if (gift.rewardKeys.empty() && gift.shopIds.empty()) return EndLookUp(CloudCodeStore::kError);

  const std::string account = DataModule::Instance()->GetUser()->GetOpenID();
  // The callback holds its own copy of the gift, because it runs after Redeem has returned.
  CloudCodeStore::SaveCDKData(code, account, Owned(this, [this, gift](const std::string& status) {
                                // Closes the wait and shows the tip first, so the reward window
                                // does not open under it.
                                EndLookUp(status);
                                if (status == CloudCodeStore::kOk) AddAskRw(gift);
                              }));
}

void SettingAskUI::AddAskRw(const RemoteGift& gift) {
  GrantAndShow(gift.rewardKeys);
  Append(UICommon_Utility::buyItemIDList, gift.shopIds);
  // The view may be gone when the answer comes; the grant above does not depend on it.
  if (view) view->m_inputText->SetText("");
}

void SettingAskUI::EndLookUp(std::string_view status) {
  // Without this, no further cloud code could be tried on this screen.
  isLookingUp = false;
  UI_Utility::HideShortPauseWait();
  UI_Utility::ShowTip(Lz().GetText(TipOf(status)));
}
