/*
 * Checks lists through what a player would see and do: where cells lie, what they say, and how
 * taps, drags and the wheel move them. ShowList builds a fresh list in a package of its own, and
 * driver scripts then act on it in screen coordinates. Most expected numbers follow from one
 * geometry: a view of 300 at the origin over cells of 100, so three fill it.
 */
#include "tests/toolkit/LayoutTest.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"

namespace {

class ToolkitListTest : public LayoutTest {
 protected:
  /// A list of 300 x 300 at the origin whose cells, of 100 x 100, show their index.
  Ptr<ui::List> ShowList(std::string_view attributes, int count, bool isVirtual = false) {
    Show(fmt::format(R"(<layout name="V" kind="component"><list name="list" box="0 0 300 300" item="Cell" {}/></layout>
                        <layout name="Cell" kind="button" size="100 100" mode="radio"><text name="title"/></layout>
                        <layout name="Heading" kind="button" size="100 40"><text name="title"/></layout>)",
                     attributes));
    const Ptr<ui::List> list = At<ui::List>("list");
    list->itemRenderer = [](int index, Ptr<ui::Widget> cell) { cell->SetText(std::to_string(index)); };
    // The renderer and the virtual mode are set before the count, because setting the count
    // already renders cells. A list of 1000 would otherwise begin by making them all.
    list->SetVirtual(isVirtual);
    list->SetItemCount(count);
    return list;
  }
};

TEST_F(ToolkitListTest, RendersAtOnceOnPooledCells) {
  const Ptr<ui::List> list = ShowList("", 3);
  const Ref<ui::Widget> last = list->ChildAt(2);
  list->itemRenderer = [&](int index, Ptr<ui::Widget>) { heard += std::to_string(index); };
  for (const int count : {3, 1, 3}) list->SetItemCount(count);
  // Each call renders all its items again: "012" for 3, "0" for 1 and "012" for 3.
  EXPECT_EQ(heard, "0120012");
  EXPECT_EQ(list->ChildAt(2).Get(), last.Get());

  // With no items left the cells are only in the pool, so this shows that disposing of the list
  // releases pooled cells too.
  list->SetItemCount(0);
  list->Dispose();
  Step();
  EXPECT_FALSE(last);
}

TEST_F(ToolkitListTest, PlacesCellsOfDifferentSizesAndWraps) {
  const Ptr<ui::List> list = ShowList(R"(flow="grid" gap="10")", 3);
  // Two cells and a gap take 210; a third would end at 320, past the width of 300, so it wraps to
  // y = 100 + 10.
  EXPECT_EQ(list->ChildAt(2)->Position(), Vec2(0, 110));
  list->SetFlow({.kind = ui::Flow::Kind::Column});
  list->itemProvider = [&](int index) { return "ui://" + package + (index == 1 ? "/Heading" : "/Cell"); };
  list->SetItemCount(4);
  // The new flow has no gap, and the heading at index 1 is 40 high: 100 + 40 + 100 = 240. The last
  // cell brings the whole to 340.
  EXPECT_EQ(list->ChildAt(3)->Position(), Vec2(0, 240));
  list->ResizeToFit();
  EXPECT_EQ(list->Height(), 340);
}

TEST_F(ToolkitListTest, AClickReachesTheCellThenTheItemListenersThenTheListButADragIsNone) {
  const Ptr<ui::List> list = ShowList("", 10);
  Listen(list->ChildAt(1)->onClick, "cell");
  list->onClickItem.Add(scope, [&](ui::TouchEvent& event) { heard += "item" + event.item->Text() + " "; });
  Listen(list->onClick, "list");
  // The point y = 150 lies in the cell at index 1, which spans 100 to 200.
  Drive("tap 50 150");
  EXPECT_EQ(TakeHeard(), "cell item1 list ");
  EXPECT_TRUE(Cast<ui::Button>(list->ChildAt(1))->IsSelected());

  Listen(list->Scroll()->onScrollEnd, "end");
  // Without inertia the list rests just where the finger leaves it, 190 - 110 = 80 down.
  list->Scroll()->inertia = false;
  Drive("drag 50 190 50 110\nwait 1");
  EXPECT_EQ(TakeHeard(), "end ");
  EXPECT_NEAR(list->Scroll()->Position(), 80, 0.01);
}

TEST_F(ToolkitListTest, ScrollingCoastsBouncesAndIsClamped) {
  const Ptr<ui::ScrollPane> pane = ShowList("", 10)->Scroll();
  // Pulling down at the top drags the content past its start, hence the negative offset until it
  // springs back.
  Drive("drag 50 50 50 250");
  EXPECT_LT(pane->Offset().y, 0);
  Wait(1);
  EXPECT_EQ(pane->Offset().y, 0);
  Drive("drag 50 250 50 50\nwait 2");
  EXPECT_GT(pane->Position(), 250);

  Listen(pane->onScrollEnd, "end");
  pane->SetPosition(5000, true);
  Wait(1);
  // Ten cells are 1000 high and 300 are in view, so 700 is the furthest position. One wheel notch
  // then takes 120 off it.
  EXPECT_EQ(pane->Position(), 700);
  EXPECT_EQ(TakeHeard(), "end ");
  Drive("wheel 50 50 -1\nwait 1");
  EXPECT_EQ(pane->Position(), 580);

  pane->touchEnabled = pane->wheelEnabled = false;
  Drive("drag 50 50 50 250\nwheel 50 50 -1\nwait 1");
  EXPECT_EQ(pane->Position(), 580);
  At<ui::List>("list")->SetItemCount(4);
  // Four cells leave 400 - 300 = 100 to scroll, so the shorter list pulls the position back from
  // 580.
  EXPECT_EQ(pane->Offset().y, 100);
}

TEST_F(ToolkitListTest, AVirtualListKeepsCellsOnlyForWhatIsInView) {
  const Ptr<ui::List> list = ShowList("", 1000, true);
  EXPECT_EQ(list->ChildCount(), 3);
  list->SetSelectedIndex(500);
  list->ScrollToView(500, false, true);
  EXPECT_EQ(list->FirstIndexInView(), 500);
  EXPECT_EQ(BoxOf("list[500]"), (Rect{0, 0, 100, 100}));
  EXPECT_TRUE(At<ui::Button>("list[500]")->IsSelected());
  EXPECT_FALSE(At<ui::Button>("list[501]")->IsSelected());

  const Ptr<ui::Widget> cell = list->CellOf(501);
  list->Refresh();
  EXPECT_EQ(list->CellOf(501), cell);
  Drive("drag 50 250 50 50\nwait 2");
  // Between whole steps the view can cut through a cell at both ends, which makes four.
  EXPECT_LE(list->ChildCount(), 4);
  // Cells are reused while scrolling, so each must have been rendered again for the index it now
  // stands for.
  for (const Ptr<ui::Widget> each : list->Children()) EXPECT_EQ(each->Text(), std::to_string(list->IndexOf(each)));

  // The list shrinks while it is scrolled far beyond the new end, and must come back to its start.
  list->SetItemCount(2);
  Drive("expect V.list[0] 0\nexpect V.list[1] 1");
  EXPECT_EQ(list->ChildCount(), 2);
}

TEST_F(ToolkitListTest, AVirtualListTakesTheSizesThatItsRendererSets) {
  const Ptr<ui::List> list = ShowList(R"(flow="row")", 0, true);
  list->itemRenderer = [](int, Ptr<ui::Widget> cell) { cell->SetWidth(30); };
  list->SetItemCount(10);
  // At 30 wide, ten cells fill the view of 300 exactly. Going by the layout's width of 100, three
  // would have seemed enough.
  EXPECT_EQ(list->ChildCount(), 10);
  EXPECT_EQ(list->Scroll()->ContentSize().x, 300);
}

TEST_F(ToolkitListTest, PagingAndSnappingComeToRestOnWholeSteps) {
  const Ptr<ui::ScrollPane> pane = ShowList(R"(flow="row" paging="true")", 12, true)->Scroll();
  Drive("drag 250 50 50 50\nwait 1");
  // A drag of 200 is short of a page, which is 300 wide, yet the list goes on to the next one. The
  // 20 dragged back below is too little to leave it.
  EXPECT_EQ(pane->Position(), 300);
  Drive("drag 100 50 120 50\nwait 1");
  EXPECT_EQ(pane->Page(), 1);
  pane->paging = pane->inertia = false;
  pane->snapToItems = true;
  Drive("drag 250 50 120 50\nwait 1");
  // From 300 the drag of 130 leads to 430, and the nearest cell edge is 400.
  EXPECT_EQ(pane->Position(), 400);
}

TEST_F(ToolkitListTest, ARendererOrScrollListenerMayDisposeTheList) {
  for (const bool isVirtual : {false, true}) {
    const Ptr<ui::List> list = ShowList("", 0, isVirtual);
    // Disposes of the list's parent while SetItemCount is still rendering; the check is that the
    // call returns.
    list->itemRenderer = [list](int, Ptr<ui::Widget>) { list->Parent()->Dispose(); };
    list->SetItemCount(5);
  }
  // Held by a Ref here, which reads as empty once the list is gone.
  const Ref<ui::List> list = ShowList("", 10, true);
  list->Scroll()->onScroll.Add(scope, [list] { list->Parent()->Dispose(); });
  Drive("drag 50 250 50 50\nwait 1");
  EXPECT_FALSE(list);
}

}  // namespace
