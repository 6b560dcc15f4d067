/*
 * Runs the main screen of both holiday generations from one template: the view class brings the
 * widgets, and the generation class brings the screen names, the art and the number on which a few
 * branches turn. Loading wires the buttons and sets the texts before Init binds the event; the
 * times, dots and sold-out state are then read for that event. A feature button checks that its
 * period is open, opens its screen and renews its own dot.
 */
#include "ui/screens/events/holiday/HolidayHub.h"

#include <array>

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Time.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "ui/screens/events/holiday/TimeActivityMainUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoMainUI.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/NewYearUI/UI_TimeActivityMainUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoMainUI.h"
#include "views/UI_RedCom.h"

REGISTER_SCREEN(TimeActivityMainUI);
REGISTER_SCREEN(TimeActivityTwoMainUI);

using namespace UserActivity_Utility;
using namespace UserTimeActivityData_Utility;

// The folder compiles as one unit, so what is this file's own has a namespace of its own.
namespace hub {

constexpr int kSoldOutPage = 1;
constexpr float kHintSeconds = 5;

/// What the eight feature buttons have in common, whatever their class.
struct FeatureButton {
  Ptr<ui::Button> button;
  Ptr<ui::TextField> title, time;
  Ptr<ui::Component> dot;
};

// Works by field names, so a button class fits only if it has the same title, time and dot fields.
template <class Button>
FeatureButton AsFeature(const Ref<Button>& button) {
  return {button, button->m_txt_BtnTitle, button->m_txt_Time, button->m_obj_Red};
}

// The order is binding: the Feature values, kDotKeys and the titles in LoadLanguage are used with
// the same index. Moving one entry here would put texts and dots on the wrong buttons.
template <class View>
std::array<FeatureButton, 8> FeatureButtons(View& view) {
  return {AsFeature(view.m_btn_SignIn),         AsFeature(view.m_btn_Award), AsFeature(view.m_btn_Risk),
          AsFeature(view.m_btn_Store),          AsFeature(view.m_btn_Pass),  AsFeature(view.m_btn_GiftBag),
          AsFeature(view.m_btn_SurpassGiftBag), AsFeature(view.m_btn_Task)};
}

/// The red-dot keys of the features, in the order of the buttons.
constexpr std::array<std::string_view, 8> kDotKeys{"SignIn", "Draw",    "Risk",           "Store",
                                                   "Fun",    "GiftBag", "SurpassGiftBag", "Task"};

void TellSoldOut() { UI_Utility::ShowTip(Lz().GetText("ShopUI_039")); }

// There are two ways to be sold out: the session is marked so and the pack bought last has no
// purchase left, or no pack in the list has one. An empty list counts as sold out too, because
// none_of is true for it.
bool IsSurpassSoldOut(std::string_view type) {
  const std::string lastBought = GetTimeActivitySurpassGiftBagLastBought(type);
  if (GetTimeActivitySurpassGiftBagSessionSoldOut(type) && !lastBought.empty() &&
      UserGiftBagData_Utility::GetRemainingPurchaseCount(lastBought) <= 0) {
    return true;
  }
  return std::ranges::none_of(GetOrderedHolidayPaidGiftBagListPublic(type), [](const Ptr<const ShopData>& pack) {
    return UserGiftBagData_Utility::GetRemainingPurchaseCount(pack->ID) > 0;
  });
}

}  // namespace hub

template <class V, class G>
void HolidayHub<V, G>::OnLoad() {
  this->view->m_obj_Hint->SetVisible(false);
  animTimer = hub::kHintSeconds;
  WireButtons();
  // Must run before UpdataUIText, since it loads the overText that is shown there for a finished
  // period.
  LoadLanguage();
  this->Init(this->GetInitialActivityType());
  UpdataUIText();
  UpdateBtnRedPoint();
  // WireButtons already ran this, but before Init, so it is repeated for the event that is now
  // bound.
  UpdateGiftBagButtonState();
  const SoundAssetsEnum music = G::kNumber == 1 ? SoundAssetsEnum::CJBGM : SoundAssetsEnum::AbattoirBGM;
  AudioModule::Instance()->PlayMusic(ResPathSound::Get(music));
  // A purchase can change both the dots and what the screen shows, so both are renewed as soon as
  // it is granted.
  Purchases::OnGranted().Add(this->whileLoaded, [this](const ShopData&) {
    UpdateBtnRedPoint();
    this->Refresh();
  });
}

template <class V, class G>
void HolidayHub<V, G>::OnUnLoad() {
  AudioModule::Instance()->PlayMusic(ResPathSound::Get(SoundAssetsEnum::LobbyBGM));
}

template <class V, class G>
void HolidayHub<V, G>::OnBind() {
  // Drops the session's sold-out mark when an event is bound, so the surpass button is judged by
  // the remaining purchase counts until the mark is set again.
  ClearTimeActivitySurpassGiftBagSessionSoldOut(this->showTimeActivityType);
}

template <class V, class G>
void HolidayHub<V, G>::LoadLanguage() {
  V& view = *this->view;
  // The texts come before the binding, so the title is that of the event shown last.
  view.m_txt_Title->SetText(Lz().GetText(GetTimeActivityDisplayTitleKey(this->GetInitialActivityType())));
  constexpr std::array<std::string_view, 8> kTitles{
      "TimeActivitySignInUI_001", "TimeActivityMainUI_001",   "TimeActivityMainUI_002", "TimeActivityStoreUI_001",
      "TimeActivityMainUI_003",   "TimeActivityGiftBagUI_02", "TimeActivityMainUI_004", "TimeActivityTaskUI_001"};
  const auto buttons = hub::FeatureButtons(view);
  for (int feature = 0; feature < kFeatureCount; ++feature)
    buttons[feature].title->SetText(Lz().GetText(kTitles[feature]));
  // Replaces the title that the loop has just set, because this button's words depend on the
  // generation; it has to stay after the loop.
  view.m_btn_Risk->m_txt_BtnTitle->SetText(Lz().GetText(G::Words("TimeActivityMainUI_002")));
  view.m_btn_SurpassGiftBag->m_txt_GetOver->SetText(Lz().GetText("ShopUI_039"));
  overText = Lz().GetText("TimeActivityMainUI_006");
  view.m_txt_Hint->SetText(Lz().GetText("TimeActivityMainUI_008"));
  HolidayScreens::ShowArt(*view.m_bg, G::Art("bg_cj"));
}

template <class V, class G>
void HolidayHub<V, G>::WireButtons() {
  V& view = *this->view;
  this->HideOnClick(view.m_btn_Return);
  this->OnClick(view.m_btn_SignIn, [this] { OpenFeature(kSignIn, false, "SignInUI"); });
  this->OnClick(view.m_btn_Award, [this] { OpenFeature(kDraw, false, "DrawUI"); });
  this->OnClick(view.m_btn_Risk, [this] {
    // Recorded before OpenFeature, whose ShowDot then reads the dot with the click already
    // counted. The store and gift bag buttons keep the same order.
    SetTimeActivityRiskClickRed(this->showTimeActivityType);
    OpenFeature(kRisk, false, "RiskUI");
  });
  this->OnClick(view.m_btn_Store, [this] {
    SetTimeActivityStoreClickRed(this->showTimeActivityType);
    OpenFeature(kStore, true, "ShopUI");
  });
  this->OnClick(view.m_btn_Pass, [this] { OpenFeature(kPass, false, "FunUI"); });
  this->OnClick(view.m_btn_GiftBag, [this] {
    SetTimeActivityGiftBagClickRed(this->showTimeActivityType);
    OpenPacks();
  });
  // These lead to the same packs as the gift bag button but do not record a click on it.
  for (const Ptr<ui::Button> add : {view.m_btn_Add1, view.m_btn_Add2, view.m_btn_Add3})
    this->OnClick(add, [this] { OpenPacks(); });
  this->OnClick(view.m_btn_SurpassGiftBag, [this] { PressSurpassGiftBag(); });
  UpdateGiftBagButtonState();
  this->OnClick(view.m_btn_Task, [this] { OpenFeature(kTask, false, "TaskUI"); });
  this->OnClick(view.m_btn_Hint, [this] { ToggleHint(); });
}

template <class V, class G>
void HolidayHub<V, G>::OpenFeature(Feature feature, bool needsScreenPeriod, std::string_view kind) {
  // The store passes true and goes by the screen period, while the other features go by the play
  // period. UpdataUIText shows each button the end time of the same period.
  if (!(needsScreenPeriod ? this->IsScreenPeriodOpen() : this->IsPlayPeriodOpen()))
    return HolidayScreens::TellPeriodIsOver();
  HolidayScreens::Open(G::ScreenName(kind), this->showTimeActivityType);
  ShowDot(feature);
}

template <class V, class G>
void HolidayHub<V, G>::OpenPacks() {
  if (!this->IsPlayPeriodOpen()) return HolidayScreens::TellPeriodIsOver();
  // Each generation compiles just its own branch: the first opens its gift bag screen through
  // OpenGiftBags, the second a separate shop screen.
  if constexpr (G::kNumber == 1) {
    HolidayScreens::OpenGiftBags(G::ScreenName("GiftBagUI"), this->showTimeActivityType);
  } else {
    HolidayScreens::Open(G::ScreenName("GiftBagShopUI"), this->showTimeActivityType);
  }
  ShowDot(kGiftBag);
}

template <class V, class G>
void HolidayHub<V, G>::PressSurpassGiftBag() {
  const std::string type = this->showTimeActivityType;
  if constexpr (G::kNumber == 2) {
    // The page may date from before the last purchase, so it is worked out again before it is
    // trusted to stop the press.
    UpdateGiftBagButtonState();
    if (this->view->m_btn_SurpassGiftBag->m_c1_State->Index() == hub::kSoldOutPage) return hub::TellSoldOut();
  }
  SetTimeActivitySurpassGiftBagClickRed(type);
  if (!this->IsPlayPeriodOpen()) return HolidayScreens::TellPeriodIsOver();
  if (GetTimeActivitySurpassGiftBagSessionSoldOut(type)) return hub::TellSoldOut();
  const auto packs = GetOrderedHolidayPaidGiftBagListPublic(type);
  const bool purchasable = HasPurchasableHolidayPaidGiftBag(type);
  // The empty test protects the front() below. When packs exist but none can be bought, the first
  // generation stops here, while the second goes on and opens at the first pack.
  if (packs.empty() || (G::kNumber == 1 && !purchasable)) return hub::TellSoldOut();
  // The second generation's paid packs open at their sequence while one of it is left.
  const std::string bagID = G::kNumber == 2 && purchasable ? "" : packs.front()->ID;
  HolidayScreens::OpenGiftBags(G::ScreenName("GiftBagUI"), type, bagID);
  if (this->view) ShowDot(kSurpassGiftBag);
}

template <class V, class G>
void HolidayHub<V, G>::ToggleHint() {
  // Ends the automatic countdown, so a hint that the player opens stays until the next press.
  isPlayAnim = false;
  this->view->m_obj_Hint->SetVisible(!this->view->m_obj_Hint->IsVisible());
}

template <class V, class G>
void HolidayHub<V, G>::ShowDot(Feature feature) {
  if (!this->view) return;  // The screen that opened may have closed the hub.
  // The key and the button are picked by the same index, so the dot's data and its badge belong to
  // one feature.
  const TimeActivityRedDot dot = GetTimeActivityCoverBtnByType(this->showTimeActivityType, hub::kDotKeys[feature]);
  const Ptr<UI_RedCom> badge = Cast<UI_RedCom>(hub::FeatureButtons(*this->view)[feature].dot);
  badge->SetVisible(dot.isShown);
  badge->m_c1_hint_->SetIndex(dot.pulses ? 0 : 1);
}

template <class V, class G>
void HolidayHub<V, G>::UpdateBtnRedPoint() {
  if (!this->view) return;
  for (int feature = 0; feature < kFeatureCount; ++feature) ShowDot(static_cast<Feature>(feature));
}

template <class V, class G>
void HolidayHub<V, G>::UpdateGiftBagButtonState() {
  // Purchases and bindings can lead here when the view is already gone.
  if (!this->view) return;
  this->view->m_btn_SurpassGiftBag->m_c1_State->SetIndex(
      hub::IsSurpassSoldOut(this->showTimeActivityType) ? hub::kSoldOutPage : 0);
}

template <class V, class G>
void HolidayHub<V, G>::UpdateTopNumber() {
  if (!this->view) return;
  const std::string& type = this->showTimeActivityType;
  V& view = *this->view;
  HolidayScreens::ShowCount(*view.m_txt_Holiday1Currency1, GetTimeActivityCurrency1Type(type));
  HolidayScreens::ShowCount(*view.m_txt_Holiday1Currency2, GetTimeActivityCurrency2Type(type));
  HolidayScreens::ShowCount(*view.m_txt_Holiday1Currency3, GetTimeActivityCurrency3Type(type));
  UpdateBtnRedPoint();
}

template <class V, class G>
void HolidayHub<V, G>::UpdataUIText() {
  if (!this->view) return;
  // An empty text from TimeLeft means that nothing is left to count, and the button then says that
  // the period is over instead of going blank.
  const auto orOver = [this](std::string text) { return text.empty() ? overText : text; };
  const std::string play = orOver(HolidayScreens::TimeLeft(GetTimeActivityEndTime(this->showTimeActivityType)));
  const std::string screen = orOver(HolidayScreens::TimeLeft(GetTimeActivityUIEndTime(this->showTimeActivityType)));
  const auto buttons = hub::FeatureButtons(*this->view);
  for (int feature = 0; feature < kFeatureCount; ++feature)
    buttons[feature].time->SetText(feature == kStore ? screen : play);
}

template <class V, class G>
void HolidayHub<V, G>::InitHint() {
  const std::string& type = this->showTimeActivityType;
  // The hint comes up by itself only on the event's last day and while the stored pop-up state
  // allows it. That state is updated at the end, after the hint is shown.
  if (!this->view || !GetTimeActivityOneUIPopUpState(type) || !IsTimeActivityLastDay(type)) return;
  this->view->m_obj_Hint->SetVisible(true);
  isPlayAnim = true;
  animTimer = hub::kHintSeconds;
  SetTimeActivityOneUIPopUpState(type);
}

template <class V, class G>
void HolidayHub<V, G>::Update() {
  HolidayScreen<V, G>::Update();
  // Tested after the base update, which may have closed the screen. Frames without an automatic
  // hint stop here too.
  if (!this->view || !isPlayAnim) return;
  // Counts down by frame time: at 0.02 seconds a frame, the five seconds take about 250 frames.
  if ((animTimer -= Time::Delta()) > 0) return;
  this->view->m_obj_Hint->SetVisible(false);
  isPlayAnim = false;
  animTimer = 0;
}

// The method bodies are in this source file, so each pair of view and generation has to be
// instantiated here; a new pair without its line would fail to link.
template class HolidayHub<NewYearUI::UI_TimeActivityMainUI, HolidayOne>;
template class HolidayHub<TimeActivityTwoUI::UI_TimeActivityTwoMainUI, HolidayTwo>;
