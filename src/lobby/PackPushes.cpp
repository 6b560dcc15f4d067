/*
 * Decides when a gift pack is offered unasked and opens the pack screen for it. One path follows a
 * lost battle and either queues the screen or opens it at once with a hero's pack. The other goes
 * through the pop-up packs of the current stage and shows at most one. A player without a first
 * purchase can be steered to the first-purchase pack on both paths, and both do nothing on the Wx
 * platform.
 */
#include "lobby/PackPushes.h"

#include <cmath>

#include "config/ConfigModule.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "lobby/ScreenQueue.h"
#include "playerdata/features/PlayCounters.h"
#include "playerdata/offers/PackChoice.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/stages/StageNotices.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"

namespace PackPushes {

using namespace UserGiftBagData_Utility;

namespace {

bool HasBoughtFirstPack() { return GetFirstRechargeV() != 0; }

/// A player who has bought nothing yet gets the first-purchase pack in its place.
bool PushStagePack(const std::string& packId, const StagePackPopUp& stage) {
  if (!HasBoughtFirstPack()) {
    if (!GetFire(stage.stageId)) return false;
    ShowFirstPurchasePack();
    SetFire(stage.stageId);
    return true;
  }
  // A refusal here marks nothing, so the caller can still try another pack of the same stage.
  if (!stage.isDue || !GetUp(packId)) return false;
  ShowPack({.id = packId, .isShowTime = true});
  SetLevelData(true);
  SetUp(packId);
  return true;
}

}  // namespace

void ShowPack(const Pack& pack) {
  if (const Ptr<SpecialPacksUI> screen = ShowUI<SpecialPacksUI>()) {
    screen->SetGiftBgaType(SpecialPacksUI::kNamedPack, pack.id, pack.isReferral, pack.heroId, pack.isShowTime);
  }
}

void ShowFirstPurchasePack() {
  if (const Ptr<SpecialPacksUI> screen = ShowUI<SpecialPacksUI>()) {
    screen->SetGiftBgaType(SpecialPacksUI::kFirstPurchasePack, "", false, "", false);
  }
}

// With an interval of 3 this is true at 2, 5 and 8 defeats. At 4, two have passed since the first
// push, which is less than 3. The lower bound matters too: with an interval of 1, a first defeat
// gives fmod(-1, 1), which equals 0 and would count as due.
bool IsDueAfterDefeat(int defeats) {
  constexpr int kFirstPush = 2;
  const float interval = GameRule("GiftPushRule").F1;
  const auto since = static_cast<float>(defeats - kFirstPush);
  return defeats == kFirstPush || (interval > 0 && since >= interval && std::fmod(since, interval) == 0);
}

void PushAfterDefeat(ScreenQueue& queue) {
  if (ConfigModule::Instance()->Platform_IsWx() || !IsDueAfterDefeat(UserData_Utility::GetFailedTime())) return;
  // Shown without a pack, the screen offers the first-purchase one.
  if (!HasBoughtFirstPack() && !GetFirstTimeGiftBagShow()) return queue.Add(SpecialPacksUI::UIName);

  const HeroPackOffer offer = GetGiftBagID("");
  if (offer.shopID.empty() || offer.heroID.empty()) return;
  ShowPack({.id = offer.shopID, .isReferral = true, .heroId = offer.heroID});
}

bool ShowPopUpPacks() {
  if (ConfigModule::Instance()->Platform_IsWx()) return false;
  const StagePackPopUp stage = GetLevelData();
  for (const auto& pack : ShopDataHandler::Instance().GetTypeShopDataList("StageGiftPack", /*isPopUp=*/1, true)) {
    if (ToText(pack->AutoDisplay) != stage.stageId || !UserStageData_Utility::GetMapPopUp(stage.stageId)) continue;
    if (!PushStagePack(pack->ID, stage)) continue;
    UserStageData_Utility::SetMapPopUp(stage.stageId);
    return true;
  }
  return false;
}

}  // namespace PackPushes
