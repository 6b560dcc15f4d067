/*
 * Opens the game's screens in a running engine and checks what a player would see and touch:
 * stacking order, dialogs and their answers, pop-up hints, the wait overlay and the layout on
 * several screen shapes. Screens are opened through UI_Utility, ShowUI or UIModule, frames pass
 * through Wait, Step or Tap where a result needs time, and then the live views or the driver's
 * text are compared. Answers and timers append words to one string in the fixture, so a single
 * comparison shows which ran and in what order.
 */
#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "ecs/game/GameCore.h"
#include "engine/core/Routine.h"
#include "engine/input/Screen.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/ScreenOrder.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/global/DialogUI.h"
#include "kernel/ui/global/LoadingUI.h"
#include "kernel/ui/global/TopMessageUI.h"
#include "kernel/ui/global/WaitUI.h"
#include "tests/support/GameTest.h"
#include "toolkit/Root.h"
#include "views/UI_BaseDialogUI.h"
#include "views/UI_BaseLoadingUI.h"
#include "views/UI_BaseWaitUI.h"
#include "views/UI_TopMessageUI.h"

class ScreensTest : public GameTest {
 protected:
  static UI_BaseDialogWindow& Dialog() { return *GetUI<DialogUI>()->view->m_window; }

  // The wait comes before the bounds are read, so that a pop-in has reached its full size. The tap
  // goes to a point, not to the widget, so whatever lies on top there receives it.
  void Tap(Ptr<ui::Widget> widget) {
    Wait(0.3);
    const Vec2 middle = widget->GlobalBounds().Center();
    Drive(fmt::format("tap {} {}", middle.x, middle.y));
  }

  // The action holds the fixture itself, so it must not run after the test has ended. Words bring
  // their own spaces.
  Action Note(std::string word) {
    return [this, word] { notes += word; };
  }

  std::string notes;
};

TEST_F(ScreensTest, EveryRegisteredScreenHasAPlaceInTheOrder) {
  EXPECT_EQ(GameScreenOrder().size(), 127u);
  for (const std::string_view name : ScreenRegistry::Names()) EXPECT_TRUE(UIModule::Instance()->GetUI(name)) << name;
}

TEST_F(ScreensTest, OrderIsFixedWhateverOpensFirstAndTheToastIsNeverTheTop) {
  EXPECT_EQ(UIModule::Instance()->GetNowTopUIName(), "");
  UI_Utility::ShowTip("tip");
  UI_Utility::ShowOneInfoDialog("info");
  UI_Utility::ShowLoading(37);
  UIModule::Instance()->ShowUI("NoSuchUI");

  // Highest place first: the dialog was opened before the loading screen, yet both stand where
  // their fixed order puts them. The unknown name adds nothing.
  EXPECT_EQ(Drive("screens"), "TopMessageUI DialogUI LoadingUI\n");
  EXPECT_EQ(UIModule::Instance()->GetNowTopUIName(), "DialogUI");
  EXPECT_EQ(GetUI<TopMessageUI>()->view->SortingOrder(), 9999);
  EXPECT_EQ(GetUI<LoadingUI>()->view->SortingOrder(), 9996);
  EXPECT_EQ(GetUI<LoadingUI>()->view->m_loadingLable->Text(), "37%");
}

TEST_F(ScreensTest, TheDriverListsEveryScreenAndNamesThoseThatItsAuditLooksAt) {
  const std::vector<std::string_view> registered = ScreenRegistry::Names();
  std::vector<std::string> names(registered.begin(), registered.end());
  std::ranges::sort(names);
  EXPECT_EQ(Drive("screens all"), Join(names, " ") + "\n");

  UI_Utility::ShowOneInfoDialog("info");
  UI_Utility::ShowLoading(37);
  EXPECT_EQ(Drive("wait 0.5\naudit"), "audited DialogUI LoadingUI\n");
}

TEST_F(ScreensTest, AViewAndWhatItOwnsLastFromShowToHide) {
  // The using declaration makes the inherited member nameable here; the pointer to it still
  // belongs to the base class, so it can be applied to a WaitUI.
  struct Probe : GameScreen<UI_BaseWaitUI> {
    using GameScreen::whileLoaded;
  };
  const Ptr<WaitUI> screen = ShowUI<WaitUI>();
  const Ref<UI_BaseWaitUI> first = screen->view;
  Delay((*screen).*&Probe::whileLoaded, 0.1f, Note("late"));
  EXPECT_EQ(ShowUI<WaitUI>()->view.Get(), first.Get());

  screen->Hide();
  screen->Hide();
  EXPECT_FALSE(screen->view);
  // Shown again before the 0.1 second delay has run out: a delay bound to the first view must not
  // fire on behalf of the second.
  screen->Show();
  Wait(0.2);
  EXPECT_FALSE(first);
  EXPECT_EQ(notes, "");
}

TEST_F(ScreensTest, DialogsAndTheWaitOverlayWorkByTouchOnEveryShape) {
  for (const Vec2i& size : {Vec2i(720, 1280), Vec2i(720, 1680), Vec2i(960, 1280)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    StartEngine(size.x, size.y);
    Launch();
    notes.clear();

    UI_Utility::ShowTip("A toast takes no taps");
    UI_Utility::ShowCheckDialog("?", Note("ok "));
    Tap(Dialog().m_OKBtn);
    UI_Utility::ShowSureDialog("?", Note("yes "), Note("no "));
    Tap(Dialog().m_NoBtn);
    UI_Utility::ShowSureDialog("?", Note("yes "));
    // The overlay now covers the dialog, so the next tap on Yes adds nothing and the notes stay
    // "ok no " until it is hidden.
    UI_Utility::ShowShortWait("", 5);
    Tap(Dialog().m_YesBtn);
    EXPECT_EQ(notes, "ok no ");
    UI_Utility::HideShortWait();
    Tap(Dialog().m_YesBtn);
    EXPECT_EQ(notes, "ok no yes ");
    EXPECT_FALSE(IsShown("DialogUI"));

    UI_Utility::ShowOneInfoDialog("!");
    Tap(Dialog().m_OKBtn);
    // Unlike the dialogs above, this one stays open after its OK.
    EXPECT_TRUE(IsShown("DialogUI"));
    EXPECT_TRUE(ui::Root::Instance().WidgetAt({1, 1}));
  }
}

TEST_F(ScreensTest, OnlyTheTopmostPopUpTellsHowToCloseItAsSoonAsOneOpensOrCloses) {
  UIModule& screens = *UIModule::Instance();
  const auto hints = [this] {
    return Drive(
        "expect-hidden SettingUI.m_Com.m_CloseBtn\nexpect-hidden SettingUI.m_bottomInfo\n"
        "expect SettingLangUI.m_CloseBtn\nexpect SettingLangUI.m_bottomInfo");
  };
  // No frame runs between the opening or closing and the look.
  screens.ShowUI("SettingUI");
  screens.ShowUI("SettingLangUI");
  EXPECT_NO_THROW(hints());
  screens.HideUI("SettingLangUI");
  EXPECT_NO_THROW(Drive("expect SettingUI.m_Com.m_CloseBtn\nexpect SettingUI.m_bottomInfo"));
  screens.ShowUI("SettingLangUI");
  EXPECT_NO_THROW(hints());

  // A screen that is no pop-up, opened above both, leaves the topmost pop-up's hints alone.
  screens.ShowUI("TopMessageUI");
  EXPECT_NO_THROW(hints());

  // Letting go of the topmost pop-up's view by name uncovers the hints below it; building it again covers them.
  screens.GetMasterUI().UI_UnLoad("SettingLangUI");
  EXPECT_NO_THROW(Drive("expect SettingUI.m_Com.m_CloseBtn\nexpect SettingUI.m_bottomInfo"));
  screens.GetMasterUI().UI_Load("SettingLangUI");
  EXPECT_NO_THROW(hints());
}

TEST_F(ScreensTest, TheBackdropCoversTheScreenThroughoutAPopIn) {
  const Ptr<ui::Component> page = ShowUI<LoadingUI>()->Page();
  UIModule::Instance()->AddShowUIAnimation(page, /*dealBg=*/true);
  Step();
  // With the page below half size, its first child must still reach the corner, so it has to make
  // up for the shrinking until both are back at scale 1.
  EXPECT_LT(page->Scale().x, 0.5f);
  EXPECT_TRUE(page->ChildAt(0)->GlobalBounds().Contains({0, 0}));
  Wait(0.3);
  EXPECT_EQ(page->Scale(), Vec2(1));
  EXPECT_EQ(page->ChildAt(0)->Scale(), Vec2(1));
}

TEST_F(ScreensTest, WideScreensCentreTheDesignArea) {
  StartEngine(1080, 1620);
  Launch();
  const UIModule& module = *UIModule::Instance();
  // The height gives 1620 / 1360 = 1.191 pixels per unit, so the width is 1080 / 1.191 = 906.7
  // units; half of what exceeds 720 is 93.3. The vertical axis flips between the two systems: 0
  // maps to 1620.
  EXPECT_NEAR(module.uiXOffset, 93.3, 0.5);
  EXPECT_LT(Distance(module.ScreenPosToUiScreenPosition({540, 810}), {360, 680}), 0.5);
  EXPECT_LT(Distance(module.UiScreenPosToScreenPosition({360, 0}), {540, 1620}), 0.5);
}

TEST_F(ScreensTest, ADialogOpenedByARestartingAnswerStays) {
  const Ref<GameCore> oldCore = GameCore::Instance();
  UI_Utility::ShowCheckDialog("restart?", [this] {
    KernelContr::Restart();
    // Opened while the answered dialog is still in its callback, so neither the restart nor that
    // dialog's closing may take it away.
    UI_Utility::ShowSureDialog("resume?", Note("resumed"));
  });
  Tap(Dialog().m_OKBtn);
  Step();
  EXPECT_FALSE(oldCore);
  EXPECT_TRUE(GameCore::Instance());
  EXPECT_EQ(Drive("screens"), "DialogUI\n");
  Tap(Dialog().m_YesBtn);
  EXPECT_EQ(notes, "resumed");
}

TEST_F(ScreensTest, AFollowUpDialogDoesNotInheritButtonTitles) {
  UI_Utility::ShowSureDemDialog(
      "?", [] { UI_Utility::ShowCheckDialog("!"); }, {}, "Sell", "Keep");
  EXPECT_EQ(Dialog().m_YesBtn->m_title->Text(), "Sell");
  Tap(Dialog().m_YesBtn);
  EXPECT_NE(Dialog().m_OKBtn->m_title->Text(), "Sell");
}

TEST_F(ScreensTest, DialogButtonsHaveWordsBeforeTheTablesAreParsed) {
  // With the tables emptied, the titles must come from elsewhere.
  DataModule::Instance()->Reset();
  UI_Utility::ShowSureDialog("?", {});
  EXPECT_EQ(Dialog().m_YesBtn->m_title->Text(), "OK");
  EXPECT_EQ(Dialog().m_NoBtn->m_title->Text(), "Cancel");
}

TEST_F(ScreensTest, TheWaitOverlayAppearsLateAndReportsOnlyItsOwnTimeOut) {
  UI_Utility::ShowShortWait("", 2, 0.5f, Note("closed"));
  Wait(0.4);
  EXPECT_EQ(GetUI<WaitUI>()->view->Alpha(), 0);
  Wait(0.2);
  EXPECT_EQ(GetUI<WaitUI>()->view->Alpha(), 1);
  // Now 2.1 seconds after the call: the limit of 2 counts from the call, not from the appearance
  // at 0.5, which would keep the overlay until 2.5.
  Wait(1.5);
  EXPECT_FALSE(IsShown("WaitUI"));

  UI_Utility::ShowShortWait("", 2, 0, Note(" dropped"));
  UI_Utility::HideShortWait();
  // Opened directly, without a limit or callback, the overlay still closes within 3.6 seconds and
  // must not run the callback left from the hidden wait.
  ShowUI<WaitUI>();
  Wait(3.6);
  EXPECT_FALSE(IsShown("WaitUI"));
  EXPECT_EQ(notes, "closed");
}
