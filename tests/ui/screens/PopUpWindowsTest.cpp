#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "tests/support/PlayerTest.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"

// What a pop-up draws above its shade stands on its window, and a control wholly so. A control beside the window, or
// over its edge, lies over the screen behind, bright among that screen's dimmed controls, and reads as one of them.
namespace pop_up_windows_test {

class PopUpWindowsTest : public PlayerTest {
 protected:
  PopUpWindowsTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  static bool CoversTheScreen(const ui::Widget& widget) {
    const Rect bounds = widget.GlobalBounds();
    const Rect screen = ui::Root::Instance().GlobalBounds();
    return bounds.Contains(screen.Min()) && bounds.Contains(screen.Max() - Vec2(1));
  }

  /// A window's plates are its frame and the ribbon that carries its title, the common ones or a holiday's.
  static bool IsWindowPlate(const ui::Widget& widget) {
    const Ptr<const ui::Image> image = As<const ui::Image>(&widget);
    if (!image) return false;
    const std::string_view url = image->Url();
    const std::string_view picture = url.substr(url.rfind('/') + 1);
    return picture.starts_with("window_") || picture.starts_with("ribbon_") || picture == "hol_window" ||
           picture == "hol_ribbon";
  }

  static void CollectPlates(const ui::Component& holder, std::vector<Rect>& plates) {
    for (const Ptr<ui::Widget> child : holder.Children()) {
      if (!child->IsOnScreen()) continue;
      if (IsWindowPlate(*child)) plates.push_back(child->GlobalBounds());
      if (const Ptr<ui::Component> inner = As<ui::Component>(child)) CollectPlates(*inner, plates);
    }
  }

  /// The points of a widget that must lie on the window: the middle of what only shows, and every corner of a
  /// control, which half over the screen behind reads as one of that screen's.
  static std::vector<Vec2> PointsOnTheWindow(const ui::Widget& widget) {
    const Rect bounds = widget.GlobalBounds();
    if (!As<const ui::Button>(&widget)) return {bounds.Center()};
    const Vec2 inset(1);
    return {bounds.Min() + inset, Vec2(bounds.Max().x - 1, bounds.y + 1), Vec2(bounds.x + 1, bounds.Max().y - 1),
            bounds.Max() - inset};
  }

  /// The names of the pop-up's own widgets that lie beside its plates. Its shade, the button that takes taps beside
  /// the window and the close button and lines that tell how to close it belong beside the window.
  static std::vector<std::string> BesideTheWindow(std::string_view screen) {
    const Ptr<ui::Component> page = UIModule::Instance()->GetUI(screen)->Page();
    std::vector<Rect> plates;
    CollectPlates(*page, plates);
    std::vector<std::string> beside;
    for (const Ptr<ui::Widget> child : page->Children()) {
      if (!child->IsOnScreen() || child->GlobalBounds().IsEmpty() || child->IsCloseHint() || CoversTheScreen(*child))
        continue;
      const auto onAPlate = [&plates](Vec2 point) {
        return std::ranges::any_of(plates, [point](const Rect& plate) { return plate.Contains(point); });
      };
      if (!std::ranges::all_of(PointsOnTheWindow(*child), onAPlate))
        beside.push_back(child->name.empty() ? "(unnamed)" : child->name);
    }
    return beside;
  }

  /// Where the pop-up's lines that tell how to close it lie.
  static std::vector<Rect> CloseHints(std::string_view screen) {
    std::vector<Rect> hints;
    for (const Ptr<ui::Widget> child : UIModule::Instance()->GetUI(screen)->Page()->Children()) {
      if (child->IsOnScreen() && child->IsCloseHint()) hints.push_back(child->GlobalBounds());
    }
    return hints;
  }

  /// The letters of the shown texts under `holder`.
  static void CollectLetters(const ui::Component& holder, std::vector<Rect>& letters) {
    for (const Ptr<ui::Widget> child : holder.Children()) {
      if (!child->IsOnScreen()) continue;
      if (const Ptr<ui::TextField> text = As<ui::TextField>(child); text && !text->Text().empty())
        letters.push_back(text->GlobalPlacement().Bounds(text->TextBounds()));
      if (const Ptr<ui::Component> inner = As<ui::Component>(child)) CollectLetters(*inner, letters);
    }
  }

  /// The fixed buttons, such as tabs: a list's cells scroll under whatever lies over the page.
  static void CollectButtons(const ui::Component& holder, std::vector<Ptr<ui::Widget>>& buttons) {
    for (const Ptr<ui::Widget> child : holder.Children()) {
      if (!child->IsOnScreen() || As<ui::List>(child)) continue;
      if (As<ui::Button>(child)) buttons.push_back(child);
      if (const Ptr<ui::Component> inner = As<ui::Component>(child)) CollectButtons(*inner, buttons);
    }
  }

  /// The names of what a close hint of `screen` lies on: its window's plates, or a button of the screen behind.
  static std::vector<std::string> UnderTheCloseHint(std::string_view screen, std::string_view behind) {
    std::vector<Rect> plates;
    CollectPlates(*UIModule::Instance()->GetUI(screen)->Page(), plates);
    std::vector<Ptr<ui::Widget>> buttons;
    CollectButtons(*UIModule::Instance()->GetUI(behind)->Page(), buttons);
    std::vector<std::string> under;
    for (const Rect& hint : CloseHints(screen)) {
      const auto meets = [&hint](const Rect& other) { return !hint.Intersection(other).IsEmpty(); };
      if (std::ranges::any_of(plates, meets)) under.push_back("its window");
      for (const Ptr<ui::Widget> button : buttons) {
        if (!CoversTheScreen(*button) && meets(button->GlobalBounds())) under.push_back(button->name);
      }
    }
    return under;
  }
};

struct Case {
  std::string_view screen;
  std::string_view reach;  ///< What brings it up from the lobby.
};

TEST_F(PopUpWindowsTest, APopUpsOwnControlsStandOnItsWindow) {
  const auto check = [this](std::string_view day, std::initializer_list<Case> cases) {
    SetNow(At(day));
    // The favoured heroes' button of the task window needs their feature open.
    Drive("reach 10030");
    UserActivity_Utility::TimeActivityOpenState();
    for (const Case& shown : cases) {
      SCOPED_TRACE(shown.reach);
      Drive(fmt::format("lobby\n{}\nwait 1", shown.reach));
      ASSERT_TRUE(IsShown(shown.screen));
      EXPECT_EQ(BesideTheWindow(shown.screen), std::vector<std::string>{});
    }
  };
  const std::string_view bulkBuy =
      "grant Holiday1Currency2_400\nshow TimeActivityShopUI\nwait 1\ntap "
      "TimeActivityShopUI.m_obj_Panel.m_list_ShopItem[8].m_btn_Buy";
  check("2026-12-23 10:00:00", {{"TimeActivityRiskUI", "show TimeActivityRiskUI"},
                                {"TimeActivityShopUI", "show TimeActivityShopUI"},
                                {"WholesalePopUI", bulkBuy},
                                {"TimeActivitySignInUI", "show TimeActivitySignInUI"},
                                {"TimeActivityTaskUI", "show TimeActivityTaskUI"},
                                {"TimeActivityGiftBagUI", "show TimeActivityGiftBagUI"},
                                {"PatrolRapidUI", "show PatrolRapidUI"},
                                {"TaskUI", "tap CoverUI.m_TaskBtn"},
                                {"TaskUI", "tap CoverUI.m_TaskBtn\nwait 1\ntap TaskUI.m_tabList.m_t2"}});
  check("2027-01-22 10:00:00", {{"TimeActivityTwoRiskUI", "show TimeActivityTwoRiskUI"},
                                {"TimeActivityTwoShopUI", "show TimeActivityTwoShopUI"},
                                {"TimeActivityTwoGiftBagShopUI", "show TimeActivityTwoGiftBagShopUI"}});
}

// Over the lobby, the line that tells how to close a pop-up leaves the labels of the tabs below it clear.
TEST_F(PopUpWindowsTest, ALobbyPopUpsCloseHintLeavesTheTabLabelsClear) {
  SetNow(At("2026-12-23 10:00:00"));
  Drive("reach 10030");
  for (const Case& shown :
       {Case{"SettingUI", "tap TopUI.m_SettingBtn"}, Case{"SetHeadUI", "show SetHeadUI"},
        Case{"TaskUI", "tap CoverUI.m_TaskBtn"}, Case{"DailyBuffUI", "tap CoverUI.m_btn_DailyHero"},
        Case{"EndlessUI", "tap CoverUI.m_btn_Endless"},
        Case{"EndlessRuleUI", "tap CoverUI.m_btn_Endless\nwait 1\ntap EndlessUI.m_obj_Panel.m_btn_AwardInfo"}}) {
    SCOPED_TRACE(shown.screen);
    Drive(fmt::format("lobby\n{}\nwait 1", shown.reach));
    ASSERT_TRUE(IsShown(shown.screen));
    std::vector<Rect> hints, labels;
    for (const Ptr<ui::Widget> child : UIModule::Instance()->GetUI(shown.screen)->Page()->Children()) {
      const Ptr<ui::TextField> hint = As<ui::TextField>(child);
      if (hint && hint->IsOnScreen() && hint->IsCloseHint())
        hints.push_back(hint->GlobalPlacement().Bounds(hint->TextBounds()));
    }
    CollectLetters(*UIModule::Instance()->GetUI("BottomUI")->Page(), labels);
    ASSERT_EQ(hints.size(), 1u);
    ASSERT_FALSE(labels.empty());
    for (const Rect& label : labels) EXPECT_TRUE(hints[0].Intersection(label).IsEmpty()) << "a label at x " << label.x;
  }
}

// The line that tells how to close a pop-up lies on its shade, where it reads as the pop-up's own: neither on the
// window nor on the tabs of the page behind, in each shape of screen.
class CloseHintTest : public PopUpWindowsTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  CloseHintTest() { StartEngine(GetParam().first, GetParam().second); }
};

TEST_P(CloseHintTest, APopUpsCloseHintLiesClearOfItsWindowAndThePageBehind) {
  Drive(
      "start main\nfight\nwait 1\nreach 10005\nlobby\nlobby\nshow ArchiveUI\nwait 1\ntap ArchiveUI.m_list[0]\nwait 1");
  ASSERT_TRUE(IsShown("ArchiveInfoUI"));
  ASSERT_EQ(CloseHints("ArchiveInfoUI").size(), 1u);
  EXPECT_EQ(UnderTheCloseHint("ArchiveInfoUI", "ArchiveUI"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseHintTest,
                         testing::Values(std::pair(720, 1280), std::pair(720, 1600), std::pair(960, 1280)));

}  // namespace pop_up_windows_test
