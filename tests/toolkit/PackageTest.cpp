/*
 * These tests read packages of views and layouts, some from the game's own files and some written
 * inline, and compare what the toolkit builds or reports with exact errors, boxes and texts. The
 * inline tests follow one path: Show builds a layout, At and BoxOf look up a widget by name, and
 * Drive runs script commands against it. Tests that create the game's generated view classes call
 * BindAllViews first, so that creation by url yields the bound class. Tests that feed broken files
 * use a local Library and read the errors CheckPackages returns.
 */
#include "engine/assets/Assets.h"
#include "tests/toolkit/LayoutTest.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "toolkit/package/Check.h"
#include "tools/drive/ui/Audit.h"
#include "views/Binders.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoRiskUI.h"
#include "views/UI_BaseDialogUI.h"

namespace {

using PackageTest = LayoutTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void BindAllViews() {
  ui::AddAllPackages();
  InGameUIBinder::BindAll();
  NewYearUIBinder::BindAll();
  TimeActivityTwoUIBinder::BindAll();
  BaseUIBinder::BindAll();
}

TEST_F(PackageTest, TheGamesPackagesAreSound) {
  BindAllViews();
  // BindAllViews has added the packages already, so this second call also exercises adding them
  // twice.
  ui::AddAllPackages();
  // A local library is filled from the files on disk, so the check does not depend on what the
  // shared instance holds.
  ui::Library library;
  library.Read(Assets::Root() / "ui");
  const ui::CheckResult result = ui::CheckPackages(library);
  EXPECT_THAT(result.errors, IsEmpty());
  Step();  // Frees the widgets while their blueprints stand.
}

TEST_F(PackageTest, EveryViewIsBuiltAsItsClassWithEveryMemberOfItsKind) {
  BindAllViews();
  int views = 0;
  for (const char* name : {"BaseUI", "InGameUI", "NewYearUI", "TimeActivityTwoUI"}) {
    for (const auto& [itemName, item] : ui::Library::Instance().FindPackage(name)->items) {
      // Items without a view have no generated class to compare with.
      if (!item.view) continue;
      const Ptr<ui::Component> view = ui::CreateObject(item.url);  // Binding throws on a member of another kind.
      // The type name also carries a namespace, so just its end is compared.
      EXPECT_THAT(TypeName(typeid(*view)), testing::EndsWith("UI_" + itemName));
      view->Dispose();
      ++views;
    }
  }
  // A lower bound keeps the loops from passing without having checked anything, and lets views be
  // added without a change here.
  EXPECT_GE(views, 641);
}

// A member's name is the child's name with m_ in front: m_OKBtn holds the child OKBtn.
TEST_F(PackageTest, MembersAreTheChildrenOfTheirNamesAlsoThroughATwinsBase) {
  BindAllViews();
  const Ptr<UI_BaseDialogWindow> window = UI_BaseDialogUI::CreateInstance()->m_window;
  EXPECT_EQ(window->m_OKBtn->name, "OKBtn");
  EXPECT_EQ(window->m_c1->name, "c1");
  const auto twin = TimeActivityTwoUI::UI_TimeActivityTwoRiskUI::CreateInstance();
  // The twin's class converts to the class it borrows from in another package. Reading m_obj_Panel
  // through either type must give the same child, so that code written for the base also works on
  // the twin.
  const Ptr<NewYearUI::UI_TimeActivityRiskUI> base = twin;
  EXPECT_EQ(base->m_obj_Panel.Get(), twin->m_obj_Panel.Get());

  // An unknown item gives null and logs one error with its url, which TakeErrors collects.
  EXPECT_FALSE(ui::CreateObject("BaseUI", "Nothing"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui://BaseUI/Nothing")));
}

TEST_F(PackageTest, ABadPackageGivesFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"<m_title/><graph", "bad.xml:4: Error parsing"},
      {"<m_title/><m_typo/>", "bad.xml:3: there is no child or transition m_typo"},
      {"<m_title/><text name='m_typo'/>", "bad.xml:3: there is no child m_typo"},
      {"<m_title colour='red'/>", "bad.xml:3: colour=\"red\": a text has no such attribute"},
      {"<m_title box='1 2 3'/>", "bad.xml:3: box=\"1 2 3\": expected x y"},
      {"<m_title style='odd'/>", "bad.xml:3: style=\"odd\": there is no such style"},
      {"<m_title show='c1=2'/>", "bad.xml:3: show=\"2\": c1 has no page 2"},
      {"<m_title/><use item='V'/>", "bad.xml:2: V contains itself"},
      {"<m_title/><use item='V'><graph/></use>", "bad.xml:3: the item contains itself"},
      {"<m_title/><image src='nowhere'/>", "bad.xml:3: there is no picture nowhere"},
      {"<m_title below='m_gone'/>", "bad.xml:3: below=\"m_gone\": there is no such child"},
      {"", "bad.xml:2: m_title is neither placed nor marked empty"},
  };
  for (const auto& [body, error] : cases) {
    ui::Library library;
    library.Add("Bad", "bad.xml",
                fmt::format("<layouts><component name='V' id='v' controllers='c1' children='title:text n1:image'/>\n"
                            "<layout name='V' pages='c1=2'>\n{}\n</layout></layouts>",
                            body));
    // Exactly one error may come of each case; its text may go on after the expected start.
    EXPECT_THAT(ui::CheckPackages(library).errors, ElementsAre(testing::StartsWith(error)));
    Step();
  }
}

// Twin has no layout but extends Base, which has one, so it passes. Bare has neither and is
// reported at its place in views.xml, although layouts come from a second file: the two are
// matched by name within the package.
TEST_F(PackageTest, AViewNeedsALayoutOfItsOwnOrBorrowed) {
  ui::Library library;
  library.Add("P", "views.xml",
              "<views><component name='Bare' id='b'/>\n<component name='Base' id='a'/>\n"
              "<component name='Twin' id='t' extends='P/Base'/></views>");
  library.Add("P", "layouts.xml", "<layouts><layout name='Base' size='10 10'/></layouts>");
  EXPECT_THAT(ui::CheckPackages(library).errors, ElementsAre("views.xml:1: P/Bare has no layout"));
  Step();
}

TEST_F(PackageTest, BoxesKeepTheirAnchorsAndFollowTheirHolders) {
  const Ptr<ui::Component> view = Show(R"(
    <layout name="V" kind="component" size="400 400">
      <graph name="bar" box="10 b20 -20 50"><graph name="knob" box="r0 c 20 20"/></graph>
      <group name="pair"><graph name="a" box="c c 100 100" pivot="c" anchor="true"/><graph name="b" box="25% 0 20 20"/></group>
    </layout>)");
  // The layout is written for 400 by 400, so the numbers below show what the boxes do after a
  // resize to 600 by 800.
  view->SetSize(600, 800);
  // The width of -20 means the holder's 600 less 20, and b20 leaves 20 below: 800 - 20 - 50 = 730.
  EXPECT_EQ(BoxOf("bar"), (Rect{10, 730, 580, 50}));
  // Inside bar, r0 puts the knob at the right edge, 10 + 580 - 20 = 570, and c centres it, 730 +
  // (50 - 20) / 2 = 745.
  EXPECT_EQ(BoxOf("knob"), (Rect{570, 745, 20, 20}));
  // With anchor set, the position is that of the pivot, here the centre, and not of the top left
  // corner.
  EXPECT_EQ(At("a")->Position(), Vec2(300, 400));
  // The group's box encloses its members: b begins at 140, its centre being at a quarter of 600,
  // and a ends at 350 across and 450 down.
  EXPECT_EQ(BoxOf("pair"), (Rect{140, 0, 210, 450}));

  At("pair")->SetY(100);
  EXPECT_EQ(At("a")->Position(), Vec2(300, 500));
  // Hiding a group leaves its members' own flag alone; IsShown also takes the holder into account.
  At("pair")->SetVisible(false);
  EXPECT_TRUE(At("a")->IsVisible());
  EXPECT_FALSE(At("a")->IsShown());
}

TEST_F(PackageTest, RowsCloseUpAndBoxesFollowAGrowingText) {
  const Ptr<ui::Component> view = Show(R"(
    <layout name="V" kind="component" size="400 200" grow="story">
      <row box="0 0 400 50" gap="10"><graph name="coin" size="40"/><text name="price" text="5"/></row>
      <text name="story" box="0 60 400 40" fit="height"/>
      <graph name="foot" box="0 100 400 10" below="story"/>
      <text name="caption" box="5 120" font="40" text="Hello"/>
    </layout>)");
  EXPECT_EQ(At("caption")->Position(), Vec2(5, 120));
  At("price")->SetText("123456");
  EXPECT_EQ(At("price")->Width(), At<ui::TextField>("price")->TextWidth());
  // The row is centred, so the space left of the coin equals the space right of the price.
  EXPECT_NEAR(BoxOf("coin").x, 400 - BoxOf("price").Max().x, 0.01);
  At("coin")->SetVisible(false);
  // A hidden widget gives up its place and its gap, which leaves the price alone in the middle of
  // 400.
  EXPECT_NEAR(BoxOf("price").Center().x, 200, 0.01);

  // The story starts at its box's height of 40 and grows past it with three lines. What stands
  // below it and the view itself, through grow, must move by that same amount.
  const float before = At("story")->Height();
  At("story")->SetText("one\ntwo\nthree");
  const float growth = At("story")->Height() - before;
  EXPECT_GT(growth, 50);
  EXPECT_NEAR(At("foot")->Y(), 100 + growth, 0.01);
  EXPECT_NEAR(view->Height(), 200 + growth, 0.01);
}

// A plain attribute holds for pages that give no value of their own. The list in text.rank goes by
// page order: low is empty and falls back to "plain", mid has "second", and high, past the end of
// the list, shows "second" too. Both conditions in show must hold for the label to be seen.
TEST_F(PackageTest, PagesDriveAnyAttributeAndCodeHasASayInVisibility) {
  const Ptr<ui::Component> view = Show(R"(
    <component name="V" id="v" controllers="rank hero"/>
    <layout name="V" pages="rank=low,mid,high">
      <text name="label" box="0 0 100 40" box.rank="high=50 50" text="plain" text.rank="|second" show="rank!=low hero=0,7"/>
      <text name="who" text.hero="hero {}"/>
    </layout>)");
  const Ptr<ui::Controller> rank = view->FindController("rank");
  EXPECT_FALSE(At("label")->IsShown());
  // An index past the end is held at the last page. There box.rank gives two numbers, so the label
  // moves but keeps its size of 100 by 40.
  rank->SetIndex(9);
  EXPECT_EQ(rank->Page(), "high");
  EXPECT_EQ(BoxOf("label"), (Rect{50, 50, 100, 40}));
  // The hero controller has no declared pages and still accepts 1001, which hides the label and
  // fills the braces in who; page 7 shows the label again.
  Drive("expect V.label second\npage V.hero 1001\nexpect-hidden V.label\nexpect V.who hero 1001\npage V.hero 7");
  // The pages would show the label now, but code that hides it wins.
  At("label")->SetVisible(false);
  EXPECT_FALSE(At("label")->IsShown());
  // An unknown page name falls back to page 0, which also restores the label's plain text and
  // place.
  rank->SetPage("unknown");
  EXPECT_EQ(rank->Index(), 0);
  EXPECT_EQ(At("label")->Text(), "plain");
  EXPECT_EQ(At("label")->X(), 0);
}

TEST_F(PackageTest, StylesExtensionsAndInstancesEachChangeWhatCameBefore) {
  // The brackets tell a translated text from a plain one: @Hello becomes <Hello>, while Bye stays
  // as written.
  ui::SetTranslator([](std::string_view key) { return "<" + std::string(key) + ">"; });
  // Tag has no child called absent, and the style may name it all the same.
  Show(R"xml(
    <style name="testTag" params="words size=20" size="100 50"><text name="title" text="$words" font="$size"/><m_absent/></style>
    <button name="Tag" id="t" children="title:text"/>
    <layout name="Tag" style="testTag(@Hello)"/>
    <layout name="BigTag" kind="button" extends="Tag" size="200 50"><m_title font="40"/></layout>
    <layout name="V" kind="component">
      <use name="plain" item="Tag"/>
      <use name="big" item="BigTag" title="Bye"/>
      <use name="changed" item="Tag"><m_title font="30"/></use>
    </layout>)xml");
  Drive("expect V.plain <Hello>\nexpect V.big Bye\nexpect V.changed <Hello>");
  // The font is 20 from the style, 40 where BigTag's layout changes it and 30 where a single use
  // does, so the nearest change wins.
  EXPECT_EQ(At<ui::TextField>("plain.title")->FontSize(), 20);
  EXPECT_EQ(At<ui::TextField>("big.title")->FontSize(), 40);
  EXPECT_EQ(At<ui::TextField>("changed.title")->FontSize(), 30);
  // The title has no box of its own and fills its holder, which BigTag widens from 100 to 200.
  EXPECT_EQ(At("big.title")->Width(), 200);
}

// The style has no parameter a, so "a=b" is taken whole as the first argument, while label is
// known and is set by name. That makes the style's text the declared child caption. The note stays
// empty, so the text with the if is left out and one child remains.
TEST_F(PackageTest, AStylesArgumentsCastMembersAndDropUnwantedParts) {
  const Ptr<ui::Component> view = Show(R"xml(
    <style name="testPair" params="first=one note= label=">
      <text name="$label" text="$first"/><text if="$note" name="note" text="$note"/>
    </style>
    <component name="V" id="v" children="caption:text"/>
    <layout name="V" style="testPair(a=b, label=m_caption)"/>)xml");
  EXPECT_EQ(At("caption")->Text(), "a=b");
  EXPECT_EQ(view->ChildCount(), 1);
}

TEST_F(PackageTest, AListGivesItsCellsTheirSize) {
  Show(R"(<layout name="Cell" kind="component" size="100"><graph/></layout>
    <layout name="V" kind="component"><list name="list" item="Cell" count="2" flow="row" cell="60 40"/></layout>)");
  // The cell attribute overrides the item's own 100 by 100, so the second cell in the row begins
  // at 60.
  EXPECT_EQ(BoxOf("list[1]"), (Rect{60, 0, 60, 40}));
}

TEST_F(PackageTest, SortingOrdersAreStableOnTies) {
  const Ptr<ui::Component> view = Show(R"(<layout name="V" kind="component">
    <graph name="a" z="1"/><graph name="b"/><graph name="c" z="-1"/><graph name="d"/><graph name="e" z="1"/></layout>)");
  // Index 0 is asked for, but d moves to the front of its equals at z 0 only: c, at z -1, stays
  // before it, and a and e keep their order behind.
  view->SetChildIndex(At("d"), 0);
  for (const Ptr<ui::Widget> child : view->Children()) heard += child->name;
  EXPECT_EQ(heard, "cdbae");
}

TEST_F(PackageTest, TheAuditFindsWhatIsBroken) {
  Show(R"(<component name="Bare" id="b"/>
          <component name="V" id="v" children="n1:text n2:text"/>
          <layout name="V" empty="n2">
            <use name="bare" item="Bare"/>
            <loader name="icon" box="0 0 10 10" src="nowhere"/>
            <button name="lost" box="900 0 50 50"/>
            <text name="long" box="0 100 40 40" text="Far too long to fit"/>
            <text name="raw" box="0 200 300 40" text="Wave [F1]"/>
            <text name="twin" box="0 200 300 40" text="Wave"/>
          </layout>)");
  // Both children are filled without being placed. The layout marks n2 as empty on purpose, so
  // just n1 is reported.
  for (const char* name : {"n1", "n2"}) At(name)->SetText("unseen");
  EXPECT_THAT(AuditShownViews(), ElementsAre(HasSubstr("V.m_n1 is filled"), "V.m_bare has no layout",
                                             HasSubstr("V.m_icon lacks its picture"), "V.m_lost is off the screen",
                                             HasSubstr("V.m_long cuts off"), HasSubstr("V.m_raw holds a placeholder"),
                                             "V.m_twin overlaps V.m_raw"));
}

// The 18 spaces keep the room. A badge 40 wide fits in it, one 200 wide reaches the first line's
// letters, and one at y 40 lies on the second line, which keeps no room.
TEST_F(PackageTest, ABadgeMayStandInTheRoomThatATextKeepsAtItsStart) {
  // Two lines; the first keeps room for a badge, whose text must not reach the letters after it.
  for (const auto& [badgeBox, overlaps] : {std::pair{"0 0 40 30", false}, {"0 0 200 30", true}, {"0 40 40 30", true}}) {
    // In this raw string \n stays two characters, and reading the layout turns them into the line
    // break.
    Show(fmt::format(R"(<layout name="V" kind="component">
              <text name="info" box="0 0 300 100" align="left top" text="{}Many words to wrap\nonto a second line"/>
              <text name="badge" box="{}" text="Hi"/>
            </layout>)",
                     std::string(18, ' '), badgeBox));
    EXPECT_EQ(!AuditShownViews().empty(), overlaps) << badgeBox;
  }
}

}  // namespace
