// What every holiday screen shares, in both generations of holidays.
//
// A screen is written once, as a template over its view and its generation, and each twin only names itself:
//
//   template <class View, class Holiday>
//   class HolidayStore : public HolidayScreen<View, Holiday> { ... };
//   class TimeActivityShopUI : public HolidayStore<NewYearUI::UI_TimeActivityShopUI, HolidayOne> {
//    public:
//     static constexpr std::string_view UIName = "TimeActivityShopUI";
//   };
//
// The frame keeps the event that the screen shows, binds it at every opening (`Init`, which is safe on a screen that
// has closed itself in the meantime), ticks once a second, closes the screen when its event is over and, on closing,
// lets the hub of its generation redraw its red dots. The generations differ in which events they fill, in their hub,
// their screen names and their art: `HolidayOne` and `HolidayTwo` say how.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/ui/GameScreen.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/rewards/RewardReceiver.h"

namespace ui {
class Loader;
class TextField;
}  // namespace ui

inline constexpr std::string_view kFirstHoliday = "Holiday1OpenRule";
inline constexpr std::string_view kSecondHoliday = "Holiday2OpenRule";

/// The first generation: its screens fill their content for the first holiday only.
struct HolidayOne {
  static constexpr int kNumber = 1;
  static constexpr std::string_view HubName = "TimeActivityMainUI";
  static bool Fills(std::string_view activityType) { return activityType == kFirstHoliday; }
  /// The name of this generation's screen of that kind: "SignInUI" gives "TimeActivitySignInUI".
  static std::string ScreenName(std::string_view kind) { return "TimeActivity" + std::string(kind); }
  /// A picture of this generation's look.
  static std::string Art(std::string_view name) { return std::string(name); }
  /// A text key that the second generation words in its own way.
  static std::string Words(std::string_view key) { return std::string(key); }
};

/// The second generation: the same screens, which fill their content for either holiday.
struct HolidayTwo {
  static constexpr int kNumber = 2;
  static constexpr std::string_view HubName = "TimeActivityTwoMainUI";
  static bool Fills(std::string_view activityType) {
    return activityType == kFirstHoliday || activityType == kSecondHoliday;
  }
  static std::string ScreenName(std::string_view kind) { return "TimeActivityTwo" + std::string(kind); }
  /// "bg_cj" is "Abattoir/bg_cj_Abattoir".
  static std::string Art(std::string_view name) { return "Abattoir/" + std::string(name) + "_Abattoir"; }
  static std::string Words(std::string_view key) { return std::string(key) + "_Abattoir"; }
};

/// What the feature screens ask of their hub.
class HolidayHubScreen {
 public:
  virtual ~HolidayHubScreen() = default;
  virtual void UpdateBtnRedPoint() = 0;
  virtual void UpdateGiftBagButtonState() = 0;
  virtual void UpdateTopNumber() = 0;
  void Refresh() { UpdateGiftBagButtonState(); }
};

namespace HolidayScreens {

/// The hub of that name if it is shown, else null.
HolidayHubScreen* ShownHub(std::string_view hubName);
/// After the packs changed: the red dots and the gift-bag button of the hub, if it is shown.
void RefreshHubPacks(std::string_view hubName);
/// The event that a screen shows before its opener says which: the one it showed last, else the one the lobby prefers.
std::string InitialActivityType(std::string_view shownBefore);
/// The time left until `endTime`, red on the last day; empty once it is over.
std::string TimeLeft(int64_t endTime);
/// The player's count of that item, as a whole number.
void ShowCount(ui::TextField& text, std::string_view itemType);
/// A backdrop or picture of the "UIBg" folder.
void ShowArt(ui::Loader& loader, std::string_view name, std::string_view extension = ".png");
/// The toast for a feature whose period is over.
void TellPeriodIsOver();
/// Shows a holiday screen by name and binds it to the event. Returns whether it was found.
bool Open(std::string_view uiName, std::string_view activityType);
/// The same for a screen of gift packs, which opens at one of them.
bool OpenGiftBags(std::string_view uiName, std::string_view activityType, std::string_view giftBagID = {});

}  // namespace HolidayScreens

/// The part of the frame that does not depend on the view.
class HolidayLogic : public TimeActivityScreen, public RewardReceiver {
 public:
  const std::string& GetShowTimeActivityType() const { return showTimeActivityType; }
  /// A counter that this screen shows has been credited.
  void OnRewardLanded() override {}

 protected:
  std::string GetInitialActivityType() const { return HolidayScreens::InitialActivityType(showTimeActivityType); }
  bool IsPlayPeriodOpen() const;
  bool IsScreenPeriodOpen() const;
  /// True once a second.
  bool Tick(float seconds);
  /// The screen has been filled today.
  void NoteFilledDay();
  /// Whether a day has begun since the screen was filled or last asked; a new day counts once.
  bool HasDayTurned();

  std::string showTimeActivityType;

 private:
  float timer = 0;
  int64_t filledDay = 0;
};

template <class ViewClass, class Generation>
class HolidayScreen : public GameScreen<ViewClass>, public HolidayLogic {
 public:
  using Holiday = Generation;

  /// Binds the screen to an event, and fills it if it is shown and its generation shows that event.
  void Init(std::string_view activityType) override {
    showTimeActivityType = std::string(activityType);  // A copy: the caller may pass this very field.
    OnBind();
    if (!this->view || !Shows(showTimeActivityType)) return;
    NoteFilledDay();
    Fill();
  }

  void Hide() override {
    const bool wasShown = this->isShow;
    if (wasShown && this->uiName != Holiday::HubName) {
      if (HolidayHubScreen* hub = HolidayScreens::ShownHub(Holiday::HubName)) hub->UpdateBtnRedPoint();
    }
    GameScreen<ViewClass>::Hide();
  }

 protected:
  /// What binding does whether or not the screen is shown: saved effects only.
  virtual void OnBind() {}
  /// Fills the shown view with the event.
  virtual void Fill() {}
  /// Whether `Init` fills the screen for that event.
  virtual bool Shows(std::string_view activityType) const { return Holiday::Fills(activityType); }
  /// Whether the screen must close by itself; by default once the event's play period is over.
  virtual bool IsOver() const { return !IsPlayPeriodOpen(); }
  virtual void EverySecond() {}
  /// What the screen renews when midnight passes while it is shown.
  virtual void OnNewDay() {}

  void Update() override {
    if (IsOver()) return this->Hide();
    if (!Tick(1)) return;
    if (HasDayTurned()) OnNewDay();
    EverySecond();
  }
};
