/*
 * These tests send touches to a shown layout and check which widget is hit, which handlers run and
 * in what order. Listen makes a handler append its word to heard, and TakeHeard returns the
 * collected words and clears them, so a test can compare a whole sequence at once. Positions are
 * points on the screen unless a script names a widget.
 */
#include "tests/toolkit/LayoutTest.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Controller.h"
#include "toolkit/TextInput.h"

namespace {

using TouchesTest = LayoutTest;

// The label lies over the button, and back lies behind both. The point (150, 150) used throughout
// is (50, 50) inside the panel, within both ok and label.
constexpr char kPanel[] = R"(
  <layout name="V" kind="component">
    <loader name="back"/>
    <component name="panel" box="100 100 400 400">
      <button name="ok" box="0 0 100 100"/>
      <text name="label" box="0 0 100 100" text="over the button"/>
    </component>
  </layout>)";

TEST_F(TouchesTest, EventsBubbleFromTheInnermostWidgetUntilStopped) {
  Show(kPanel);
  Listen(At("panel.ok")->onTouchBegin, "begin");
  Listen(At("panel.ok")->onTouchEnd, "end");
  Listen(At("panel.ok")->onClick, "ok");
  Listen(ui::Root::Instance().onClick, "root");
  // The target is the widget that was hit, and the sender is the one whose handler is running.
  At("panel")->onClick.Add(
      scope, [&](ui::TouchEvent& event) { heard += event.target->name + "-in-" + event.sender->name + " "; });
  Drive("tap 150 150");
  EXPECT_EQ(TakeHeard(), "begin end ok ok-in-panel root ");

  // Set replaces the handler that said "ok". Had the event gone on, the panel and the root would
  // still have been heard.
  At("panel.ok")->onClick.Set(scope, [](ui::TouchEvent& event) { event.StopBubbling(); });
  At("panel.ok")->FireClick();
  EXPECT_EQ(TakeHeard(), "");
}

// Each step takes away the widget now being hit, so that the one behind it shows up. Transparency
// and greying do not count.
TEST_F(TouchesTest, OnlyHidingAndUntouchabilityLetATapThrough) {
  Show(kPanel);
  const auto hit = [] { return ui::Root::Instance().WidgetAt({150, 150})->name; };
  At("panel.ok")->SetAlpha(0);
  At("panel.ok")->SetGrey(true);
  EXPECT_EQ(hit(), "ok");
  At("panel.ok")->SetVisible(false);
  EXPECT_EQ(hit(), "panel");
  At<ui::Component>("panel")->SetOpaque(false);
  EXPECT_EQ(hit(), "back");
  // A text lets touches through until something listens for its click.
  Listen(At("panel.label")->onClick, "label");
  EXPECT_EQ(hit(), "label");
  // An untouchable holder takes its children out of reach as well, so the label's listener no
  // longer helps.
  At("panel")->SetTouchable(false);
  EXPECT_EQ(hit(), "back");
  // A script's tap on a widget that cannot be reached fails instead of going to whatever lies
  // there.
  EXPECT_THROW(Drive("tap V.panel.label"), DriveError);
}

// Two fingers are down at once. The first presses ok and slides off to (600, 600): ok still gets
// the move and the end, but neither ok nor back is clicked. The second stays on back and clicks
// it.
TEST_F(TouchesTest, MoveAndEndGoToWhatWasPressedButLeavingItIsNoClick) {
  Show(kPanel);
  Listen(At("panel.ok")->onTouchMove, "move");
  Listen(At("panel.ok")->onTouchEnd, "end");
  Listen(At("panel.ok")->onClick, "click");
  Listen(At("back")->onClick, "back");
  Touch(TouchPhase::Began, {150, 150});
  Touch(TouchPhase::Began, {600, 900}, 1);
  Touch(TouchPhase::Moved, {600, 600});
  Touch(TouchPhase::Ended, {600, 600});
  Touch(TouchPhase::Ended, {600, 900}, 1);
  EXPECT_EQ(TakeHeard(), "move end back ");
}

TEST_F(TouchesTest, AHandlerMayDisposeItsOwnViewAndNothingIsLeftBehind) {
  // Creates the root first, so that it is not counted as something left behind.
  ui::Root::Instance();
  const size_t objectsBefore = Object::LiveCount();
  for (const auto event : {&ui::Widget::onTouchBegin, &ui::Widget::onTouchEnd, &ui::Widget::onClick}) {
    const Ref<ui::Component> view = Show(kPanel);
    (At("panel.ok").Get()->*event).Add(scope, [view] { view->Dispose(); });
    Listen(At("panel")->onClick, "panel");
    Drive("tap 150 150");
    // The Ref turns false once the view is disposed.
    EXPECT_FALSE(view);
  }
  // The panel stays silent in all three rounds, since a disposed view gets no further part of the
  // tap.
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

TEST_F(TouchesTest, ClipsAndHolesDecideWhatCanBeTapped) {
  Show(R"(<layout name="V" kind="component">
            <component name="window" box="0 0 200 200" clip="true"><button name="wide" box="0 0 600 200"/></component>
            <component name="mask" box="0 300 720 500" hole="area">
              <graph name="dim" color="ink"/><graph name="area" box="0 0 100 100"/>
            </component>
          </layout>)");
  const auto hit = [](float x, float y) { return ui::Root::Instance().WidgetAt({x, y})->name; };
  EXPECT_EQ(hit(100, 100), "wide");
  // The button is 600 wide but its window clips it at 200, so the tap meets nothing with a name.
  EXPECT_EQ(hit(300, 100), "");
  // The hole follows its widget: on the screen it now spans 300 to 400 across and 400 to 500 down.
  // Its old place at (50, 350) is covered again.
  At("mask.area")->SetPosition(300, 100);
  EXPECT_EQ(hit(50, 350), "dim");
  EXPECT_EQ(hit(350, 450), "");
}

TEST_F(TouchesTest, TapsFollowTheRootsScaleAndShift) {
  Show(kPanel);
  ui::Root& root = ui::Root::Instance();
  root.SetContentScale({720, 2560}, ui::Root::Match::Height);
  root.SetX(200);
  EXPECT_EQ(root.Size(), Vec2(1440, 2560));
  // At half scale, (275, 75) less the shift of 200 is doubled to (150, 150), which lies in ok.
  // LocalToRoot gives root units, free of both scale and shift: 100 + 10.
  EXPECT_EQ(root.WidgetAt({275, 75}), At("panel.ok"));
  EXPECT_EQ(At("panel.ok")->LocalToRoot({10, 10}), Vec2(110, 110));
}

TEST_F(TouchesTest, ButtonsCheckAndSelectPages) {
  const Ptr<ui::Component> view = Show(R"(
    <layout name="V" kind="component" pages="tab=2">
      <button name="check" box="0 0 100 100" mode="check"><graph name="tick" show="button=down"/></button>
      <button name="first" box="0 200 100 100" selects="tab=0"/>
      <button name="second" box="200 200 100 100" selects="tab=1"/>
    </layout>)");
  Listen(At<ui::Button>("check")->onChanged, "changed");
  // The first tap checks the button and the second unchecks it, one change each. Selecting the
  // second tab deselects the first through their shared controller.
  Drive("tap V.check\nexpect V.check.tick\ntap V.check\nexpect-hidden V.check.tick\ntap V.second");
  EXPECT_EQ(heard, "changed changed ");
  EXPECT_EQ(view->FindController("tab")->Index(), 1);
  EXPECT_FALSE(At<ui::Button>("first")->IsSelected());
  EXPECT_TRUE(At<ui::Button>("second")->IsSelected());
}

// The text set by code counts 15 characters. The e with its combining accent counts as one and ä
// is the 17th, so x and y are dropped. A backspace also removes the accented e whole. The three
// changes are one typing and two deletions; SetText and the rejected y report none.
TEST_F(TouchesTest, TypingIsLimitedByCharactersAndNeverMarkup) {
  Show(R"(<layout name="V" kind="component"><input name="name" box="0 0 700 60" limit="17"/></layout>)");
  Listen(At<ui::TextInput>("name")->onChanged, "changed");
  At("name")->SetText("[color=#ff0000]");
  Drive("type unfocused\ntap V.name\ntype e\u0301äx\ntype y\nexpect V.name [color=#ff0000]e\u0301ä");
  Drive("key backspace\nkey backspace\nexpect V.name [color=#ff0000]");
  EXPECT_EQ(heard, "changed changed changed ");
}

TEST_F(TouchesTest, AComboBoxDropsDownItsChoices) {
  Show(
      R"(<layout name="V" kind="component"><combo name="pick" box="0 0 200 50" dropdown="Drop"><text name="title"/></combo></layout>
          <layout name="Drop" kind="component" size="200 300"><list name="list" item="Choice"/></layout>
          <layout name="Choice" kind="button" size="200 50"><text name="title"/></layout>)");
  At<ui::ComboBox>("pick")->SetItems({"one", "two"});
  Listen(At<ui::ComboBox>("pick")->onChanged, "changed");
  // The list opens below the box at y 50 with choices 50 high, so (100, 125) lies on the second.
  Drive("expect V.pick one\ntap V.pick\ntap 100 125\nexpect V.pick two");
  EXPECT_EQ(heard, "changed ");
  // The dropdown has left the root again, and the view alone remains.
  EXPECT_EQ(ui::Root::Instance().ChildCount(), 1);
}

}  // namespace
