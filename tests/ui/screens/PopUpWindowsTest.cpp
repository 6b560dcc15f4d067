#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "tests/support/PlayerTest.h"
#include "toolkit/Component.h"
#include "toolkit/Image.h"
#include "toolkit/Root.h"

// What a pop-up draws above its shade stands on its window. A control beside the window lies over the screen behind,
// bright among that screen's dimmed controls, and reads as one of them.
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

  /// The names of the pop-up's own widgets whose middle lies on none of its plates. Its shade, the button that
  /// takes taps beside the window and the lines that tell how to close it belong beside the window.
  static std::vector<std::string> BesideTheWindow(std::string_view screen) {
    const Ptr<ui::Component> page = UIModule::Instance()->GetUI(screen)->Page();
    std::vector<Rect> plates;
    CollectPlates(*page, plates);
    std::vector<std::string> beside;
    for (const Ptr<ui::Widget> child : page->Children()) {
      const Rect bounds = child->GlobalBounds();
      if (!child->IsOnScreen() || bounds.IsEmpty() || child->IsCloseHint() || CoversTheScreen(*child)) continue;
      const auto holds = [&bounds](const Rect& plate) { return plate.Contains(bounds.Center()); };
      if (std::ranges::none_of(plates, holds)) beside.push_back(child->name.empty() ? "(unnamed)" : child->name);
    }
    return beside;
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
                                {"TaskUI", "tap CoverUI.m_TaskBtn"},
                                {"TaskUI", "tap CoverUI.m_TaskBtn\nwait 1\ntap TaskUI.m_tabList.m_t2"}});
  check("2027-01-22 10:00:00", {{"TimeActivityTwoRiskUI", "show TimeActivityTwoRiskUI"},
                                {"TimeActivityTwoShopUI", "show TimeActivityTwoShopUI"},
                                {"TimeActivityTwoGiftBagShopUI", "show TimeActivityTwoGiftBagShopUI"}});
}

}  // namespace pop_up_windows_test
