/*
 * Lets the player feed cabbages to the piggy bank and break it for gems. InitInfo reads the payout
 * once and hands it to the texts, the stages and the buttons, so they agree with each other. A tap
 * on the feed button and a claimed task both go through FeedOneCabbage and then InitInfo. Breaking
 * takes a confirmation and a video or coupon, and Break looks at the state again because it runs
 * only after these.
 */
#include "ui/screens/shop/piggy/PiggyBankUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/stores/UserPiggyBank_Utility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "ui/screens/shop/piggy/PiggyBankTaskUI.h"
#include "ui/screens/shop/piggy/PiggyTasks.h"
#include "views/UI_PiggyBankInfoItem.h"
#include "views/UI_PiggyBankUI.h"

REGISTER_SCREEN(PiggyBankUI);

namespace {

constexpr char kPiggyVideoPlace[] = "PiggyBank";

int Cabbages() { return UserItemData_Utility::GetItemCount(UserItemType::Cabbage); }
// GetResetPiggyBankData is true while the bank is whole, hence the negation.
bool IsBroken() { return !UserPiggyBank_Utility::GetResetPiggyBankData(); }
bool CanBreak() { return !IsBroken() && UserPiggyBank_Utility::GetGearsMaxDiamond() > 0; }
std::string Stressed(const std::string& figure) { return "[color=#FFE657]" + figure + "[/color]"; }

// Does not check anything itself: the caller has to make sure that there is a cabbage and that
// CanFeed holds.
void FeedOneCabbage(bool withErrorSound) {
  UserItemData_Utility::ReduceUserItemCount(UserItemType::Cabbage, 1);
  UserPiggyBank_Utility::SetFeedNumber();
  const std::string gain = ToText(UserPiggyBank_Utility::GetFeedUpVluae());
  UI_Utility::ShowTip(Lz().GetTextByParam("PiggyBank_008", {gain}), withErrorSound);
}

}  // namespace

void PiggyBankUI::OnLoad() {
  constexpr int kExampleSpend = 10;
  PopIn();
  view->m_img_Title->SetIcon(PackDisplay::Lettering(UIName, "001"));
  // F1 is a percentage: at 20, the example spend of 10 saves 20 / 100 * 10 = 2.
  const std::string saved = ToDecimals(GameRule("PiggyBank").F1 / 100 * kExampleSpend, 3);
  view->m_txt_infoTitle->SetText(
      Lz().GetTextByParam("PiggyBank_007", {Stressed(ToText(kExampleSpend)), Stressed(saved)}));
  WireButtons();
  InitInfoUI();
}

// A player who has not unlocked the feature sees the screen closed again at once.
void PiggyBankUI::OnShow() { UserData_Utility::IsUnUnlock(FunName::PiggyBank) ? InitInfo() : Hide(); }

void PiggyBankUI::WireButtons() {
  HideOnClick(view->m_btn_Close);
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Hide(); });
  OnClick(view->m_btn_Info, [this] { view->m_obj_infoUI->SetVisible(true); });
  view->m_obj_infoUI->m_btn_Touch->onClick.Set(whileLoaded, [this] { view->m_obj_infoUI->SetVisible(false); });
  OnClick(view->m_btn_Feed, [this] { OnFeedTapped(); });
  // The confirmation opens only if there is something to break; otherwise the page is set to 0,
  // which keeps it closed.
  OnClick(view->m_btn_AD, [this] { view->m_cPigWin->SetIndex(CanBreak()); });
  OnClick(view->m_pigSureWin->m_NoBtn, [this] { view->m_cPigWin->SetIndex(0); });
  OnClick(view->m_pigSureWin->m_YesBtn, [this] {
    // Checked again, as the state may have changed while the confirmation was open.
    if (CanBreak()) UI_Utility::GetRewardBtnFun([this] { Break(); }, kPiggyVideoPlace, 1);
  });
}

void PiggyBankUI::InitInfoUI() {
  const std::vector<int> gains = ParseInts(GameRule("PiggyBank").F8);
  const Ptr<ui::List> list = view->m_obj_infoUI->m_obj_List;
  // The gains are copied, since the renderer is used after this method has returned.
  list->SetRenderer<UI_PiggyBankInfoItem>([gains](int index, Ptr<UI_PiggyBankInfoItem> row) {
    row->m_txt_Title->SetText(Lz().GetTextByParam("PiggyBank_001", {ToText(index + 1)}));
    row->m_txt_Number->SetText("+" + ToText(gains.at(index)));
  });
  list->SetItemCount(Count(gains));
}

void PiggyBankUI::InitInfo() {
  const int payout = UserPiggyBank_Utility::GetGearsMaxDiamond();
  ShowAmounts(payout);
  ShowStages(payout);
  InitButtonInfo(payout);
  PiggyTasks::InitTableDataList(view->m_obj_List, "PiggyBank_010",
                                [this](const std::string& taskID, const ItemList&) { OnTaskClaimed(taskID); });
}

void PiggyBankUI::ShowAmounts(int payout) {
  const std::string gems = ToText(payout);
  const std::string saved = ToText(UserPiggyBank_Utility::GetAddDiamond());
  const std::string summary = Lz().GetTextByParam("PiggyBank_005", {Stressed(saved), Stressed(gems)});
  view->m_txt_Info->SetText(summary);
  view->m_obj_infoUI->m_txt_Info->SetText(summary);
  view->m_obj_Gem->m_n52->SetText(Lz().GetTextByParam("PiggyBank_006", {gems}));
  view->m_pigSureWin->m_info->SetText(Lz().GetTextByParam("PiggyBank_013", {gems}));
  view->m_txt_GetGemNumber->SetText(gems);
}

// Marks each cap as locked, open or reached, and plays the animation when the bank can hold no
// more for now. The rule needs a cap for each of the four marks, or at() throws.
void PiggyBankUI::ShowStages(int payout) {
  using UserPiggyBank_Utility::JudgeUnLock;
  enum Stage { kLocked, kOpen, kReached };
  const std::vector<int> caps = ParseInts(GameRule("PiggyBank").F5);
  const std::array marks{view->m_obj_ScheduleOne, view->m_obj_ScheduleTwo, view->m_obj_ScheduleThree,
                         view->m_obj_ScheduleFour};
  bool isFull = false;
  for (int i = 0; i < Count(marks); ++i) {
    const Stage stage = !JudgeUnLock(caps.at(i)) ? kLocked : payout < caps[i] ? kOpen : kReached;
    marks[i]->m_n24->SetText(ToText(caps[i]));
    marks[i]->m_c1->SetIndex(stage);
    // Full means that the last reached cap has no unlocked one after it. With caps of 100, 200,
    // 300 and 400, the third locked and a payout of 200, the second mark sets it, and the locked
    // ones leave it so. The test for the last mark comes first and keeps the read inside the list.
    if (stage == kReached) isFull = i + 1 == Count(marks) || !JudgeUnLock(caps.at(i + 1));
  }
  isFull ? view->m_anim->Play(ui::Transition::kForever, 0) : view->m_anim->Stop();
  view->m_obj_MAxGem->m_txt_MaxGem->SetText(ToText(caps.back()));
  view->m_obj_MAxGem->m_c1->SetIndex(JudgeUnLock(caps.back()));

  const float fill = CalculateFillAmount(payout, caps);
  view->m_obj_V->SetFillAmount(fill);
  // The gem label rides on the end of the filled part.
  view->m_obj_Gem->SetX(view->m_obj_V->X() + fill * view->m_obj_V->Width());
}

// Gives each stage an equal part of the bar, however far apart the caps are. With 100, 200, 400
// and 800, a count of 300 is halfway through the third part: (2 + 0.5) / 4 = 0.625. The thresholds
// have to rise; at or above the last one the bar is full.
float PiggyBankUI::CalculateFillAmount(int count, const std::vector<int>& thresholds) {
  for (int i = 0; i < Count(thresholds); ++i) {
    if (count >= thresholds[i]) continue;
    return (i + InverseLerp(i == 0 ? 0 : thresholds[i - 1], thresholds[i], count)) / Count(thresholds);
  }
  return 1;
}

void PiggyBankUI::InitButtonInfo(int payout) {
  view->m_c1->SetIndex(IsBroken());
  view->m_btn_AD->SetGrey(payout == 0);
  view->m_btn_Feed->m_txt_Number->SetText(ToText(Cabbages()));
  view->m_btn_Feed->m_c1_Number->SetIndex(Cabbages() != 0);
  // The red dot calls for a tap when a cabbage can be spent or a task's reward is waiting.
  view->m_btn_Feed->m_obj_Red->SetVisible(Cabbages() > 0 || PiggyTasks::IsAnyClaimable());

  const bool hasCoupon = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) > 0;
  view->m_pigSureWin->m_YesBtn->m_isNoAdCoupon->SetIndex(hasCoupon);
  if (!hasCoupon) TrackSdkUtility::ad_show(kPiggyVideoPlace);
}

void PiggyBankUI::OnTaskClaimed(const std::string& taskID) {
  // A cabbage in hand after a claim is fed at once. If the bank takes no more, it stays with the
  // player for later.
  if (Cabbages() > 0 && UserPiggyBank_Utility::CanFeed()) {
    FeedOneCabbage(/*withErrorSound=*/false);
    PlaySound(SoundAssetsEnum::MergeNew);
  }
  // Needed even when nothing was fed, because it also lists the tasks anew.
  InitInfo();
  TrackSdkUtility::piggy_claim(taskID);
}

void PiggyBankUI::OnFeedTapped() {
  // Asked before the cabbages are counted, so a player is not sent to earn one that the bank would
  // refuse.
  if (!UserPiggyBank_Utility::CanFeed()) return UI_Utility::ShowTip(Lz().GetText("Tip_018"));
  if (Cabbages() < 1) {
    ShowUI<PiggyBankTaskUI>();
    return;
  }
  FeedOneCabbage(/*withErrorSound=*/true);
  InitInfo();
}

void PiggyBankUI::Break() {
  // Keeps a second callback from paying the same bank twice.
  if (IsBroken()) return;
  // Read before the reset, which marks the bank as broken; the reward and the buttons below still
  // need the figure.
  const int payout = UserPiggyBank_Utility::GetGearsMaxDiamond();
  UserPiggyBank_Utility::SetResetPiggyBankData();
  UICommon_Utility::ShowReward({UserItemData_Utility::CreateItem(UserItemType::Gem, UserItemType::Gem, payout)});
  // The screen may be gone when the video ends; the gems are paid by then, and only the drawing is
  // skipped.
  if (!view) return;
  InitButtonInfo(payout);
  view->m_cPigWin->SetIndex(0);
}
