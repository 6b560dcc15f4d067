// The widgets of the board and the field, on the templates that the game ships.
#include "battle/combat/waves/LevelEvoEnemyInfoComingData.h"
#include "battle/presentation/board/FomationGearUI.h"
#include "battle/presentation/board/FomationInfoUI.h"
#include "battle/presentation/field/FormationEnemyComing.h"
#include "battle/presentation/field/FormationHeroType.h"
#include "battle/presentation/field/WallRender.h"
#include "ecs/records/FormationGridData.h"
#include "engine/scene/templates/Templates.h"
#include "kernel/ResPath.h"
#include "tests/support/GameTest.h"

class WidgetsTest : public GameTest {
 protected:
  // Builds a fresh copy of the template and returns the component on its root node, so changes in
  // one case don't reach the template.
  template <class Widget>
  static Ptr<Widget> Make(std::string_view name) {
    return Templates::Instantiate(name)->Get<Widget>();
  }
  static Ptr<FomationGearUI> Card() { return Make<FomationGearUI>("Base_MyUnits_90003_90003UI"); }

  /// Where a picture is drawn, in the coordinates of the node that holds its node at `holderAt`.
  static Rect Box(Ptr<Node> sprite, Vec2 holderAt) {
    const Vec2 size = sprite->Get<SpriteView>()->Size();
    // The node's position is the middle of the picture, so the corner lies half a size back: a 4
    // by 2 picture at (1, 1) in a holder at (0, 0) starts at (-1, 0). No scale is applied here.
    const Vec2 middle = holderAt + Vec2(sprite->localPosition);
    return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
  }

  /// The names of the children that are switched on.
  static std::string Shown(Ptr<Node> parent) {
    // Names come in the order of the children, so one comparison settles both what is on and that
    // nothing else is.
    std::vector<std::string> names;
    for (const Ptr<Node> child : parent->Children()) {
      if (child->IsActive()) names.push_back(child->name);
    }
    return Join(names, " ");
  }
};

TEST_F(WidgetsTest, ACardShowsOneWayToPay) {
  const Ptr<FomationGearUI> card = Card();
  // One card takes all four calls, so anything left on from the call before would turn up in the
  // list of names.
  card->SetCoin(30, 30, false, false, 0, 0.2f, false, 0);
  EXPECT_EQ(Shown(card->CoinCom), "short coin text discount");
  EXPECT_EQ(card->disText1->Text(), "20%");
  // The discount of 0.2 is passed again, but its tag gives way to the ad and the coupon.
  card->SetCoin(30, 30, true, true, 1, 0.2f, false, 0);
  EXPECT_EQ(Shown(card->CoinCom), "ad coupon");
  card->SetCoin(30, 30, true, true, 0, 0, true, 8);
  EXPECT_EQ(Shown(card->CoinCom), "enough gem text");
  // In gem mode the text shows the last argument, 8, and not the price of 30.
  EXPECT_EQ(card->coinText->Text(), "8");
  // With 0 as the first argument no way to pay is shown at all.
  card->SetCoin(0, 30, true, false, 0, 0, false, 0);
  EXPECT_EQ(Shown(card->CoinCom), "");
}

TEST_F(WidgetsTest, IceThickensEveryThreeLayersAndGoesWithTheLock) {
  const Ptr<FomationGearUI> card = Card();
  // The cases fit (layers - 1) / 3 in whole numbers, capped at 2: 3 gives 0, 4 gives 1, 7 gives 2,
  // and 12 would give 3 but stays at Ice2. The pair 3 and 4 marks the edge between two pictures.
  for (const auto& [layers, picture] : {std::pair(1, "Ice0"), {3, "Ice0"}, {4, "Ice1"}, {7, "Ice2"}, {12, "Ice2"}}) {
    card->SetFixed(3, false, false, 0, false, false, false, layers);
    EXPECT_EQ(card->ice->Get<SpriteView>()->picture->name, picture) << layers;
  }
  // Only the second argument differs from the last pass of the loop, so the 12 layers are still
  // passed while lock, ice and number all vanish.
  card->SetFixed(3, true, false, 0, false, false, false, 12);
  EXPECT_FALSE(card->ice->IsActive() || card->FixedCom->IsActive());
  EXPECT_EQ(card->fixed_freezLayers->Text(), "");
}

TEST_F(WidgetsTest, TheStarLevelPicksTheIconLayoutAndNewHidesGains) {
  const Ptr<FomationGearUI> card = Card();
  const std::string icon = ResPath::GetIcon("Item/Coin.png");
  // Stars 1 to 3 have a layout each, and 4 falls back to the first one.
  for (const auto& [star, layout] : {std::pair(1, 0), {2, 1}, {3, 2}, {4, 0}}) {
    card->SetIcon(icon, star);
    // All three groups are checked, so a layout left on from the previous star would fail.
    for (int each = 0; each < 3; ++each) EXPECT_EQ(card->iconGroups[each]->IsActive(), each == layout) << star;
  }
  for (const auto& mask : card->iconMaskFillList) EXPECT_TRUE(mask->Get<SpriteView>()->picture);

  card->SetNew();
  card->ShowGains(true, true, true);
  // All three gains are asked for, but after SetNew the first two stay hidden and just the hero
  // buff shows.
  EXPECT_FALSE(card->gainsManpower->IsActive() || card->gains2Speed->IsActive());
  EXPECT_TRUE(card->advHeroBuff->IsActive());
}

// An offer that the player has never had shows the level it comes at and the tag that says it is new, both at once.
TEST_F(WidgetsTest, ANewPiecesTagKeepsClearOfItsLevel) {
  const Ptr<FomationGearUI> card = Card();
  card->SetNew();
  card->ShowTopLevelAndRare(true, false, false, 3, 3);
  // The back hangs one node deeper than the tags, so the place of its holder is added to bring
  // both into the card's coordinates.
  const Rect level = Box(card->videoLevel->Find("back"), card->videoLevel->localPosition);
  for (const Ref<Node>& tag : card->news) {
    SCOPED_TRACE(tag->name);
    EXPECT_TRUE(Box(tag, {0, 0}).Intersection(level).IsEmpty());
  }
}

// A function gear points at its neighbours: each arrow stands at the middle of the side that it points to, all at one
// distance, and none covers a rate, neither the gear's own nor that of the gear in the cell above.
TEST_F(WidgetsTest, EachArrowStandsAtTheMiddleOfTheSideItPointsTo) {
  // The order is up, down, left, right, and SetArrow fills the arrows in the same order: index 0
  // points up and index 1 down.
  const std::array<Vec2, 4> directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  int cards = 0;
  for (const std::string& name : Templates::Names()) {
    // The template itself is inspected first, so only those that carry a card with arrows are
    // instantiated.
    const Ptr<const Node> original = Templates::Find(name);
    const Ptr<const FomationGearUI> shape = original ? original->Get<FomationGearUI>() : nullptr;
    if (!shape || shape->arrows.empty()) continue;
    SCOPED_TRACE(name);
    ++cards;
    const Ptr<FomationGearUI> card = Make<FomationGearUI>(name);
    card->SetArrow({directions.begin(), directions.end()});
    ASSERT_EQ(card->arrows.size(), directions.size());

    // The first arrow sets the distance that the other three are measured against.
    const float distance = glm::length(Vec2(card->arrows[0]->localPosition));
    for (int index = 0; index < Count(directions); ++index) {
      const Node& arrow = *card->arrows[index];
      SCOPED_TRACE(arrow.name);
      EXPECT_TRUE(arrow.IsActive());
      const Vec2 at(arrow.localPosition);
      EXPECT_NEAR(glm::length(at - directions[index] * distance), 0, 0.01f);
      const float turn = arrow.LocalAngles().z * kDegToRad;
      // An arrow that isn't turned points up, as (-sin 0, cos 0) is (0, 1); a turn of 90 degrees
      // gives (-1, 0), which is left.
      EXPECT_NEAR(glm::length(Vec2(-std::sin(turn), std::cos(turn)) - directions[index]), 0, 0.01f);
    }

    const Vec2 rateAt(card->cdBar->localPosition);
    const Rect ownRate = Box(card->timeBg->GetNode(), rateAt);
    // The board measures cells in its own units while the card's content is scaled, so the cell is
    // divided by the scale: at 0.5, one cell is twice as long in card units.
    const float cell = kBoardCellSize / card->ui->GetNode()->localScale.y;
    const Rect rateAbove = Box(card->timeBg->GetNode(), rateAt + Vec2(0, cell));
    EXPECT_TRUE(Box(card->arrows[0], {0, 0}).Intersection(rateAbove).IsEmpty());

    card->SetFunGearMode(true);
    card->ShowTime(true);
    const Node& down = *card->arrows[1];
    EXPECT_EQ(down.localPosition.x, 0);
    // With the rate shown, the down arrow slides further down to clear it, keeping x at 0, and
    // returns to the common distance once the rate is hidden.
    EXPECT_LT(down.localPosition.y, -distance);
    EXPECT_TRUE(Box(card->arrows[1], {0, 0}).Intersection(ownRate).IsEmpty());
    card->ShowTime(false);
    EXPECT_NEAR(down.localPosition.y, -distance, 0.01f);
  }
  // Without this the case would pass if no template with arrows were found.
  EXPECT_GE(cards, 2);
}

TEST_F(WidgetsTest, ARateIsRaisedToHundredthsAndItsPulseEnds) {
  const Ptr<FomationGearUI> card = Card();
  card->SetHeroMode();
  card->SetTime(1.2345f, 1);
  card->SetGearFill(1);
  // Rounding to the nearest would give 1.23; the rate is rounded up instead.
  EXPECT_EQ(card->timeText->Text(), "1.24/s");
  Wait(0.25);
  // A quarter of a second in, the pulse is still swollen; a second later the scale must be exactly
  // 1 again.
  EXPECT_GT(card->timeText->GetNode()->localScale.x, 1.15f);
  Wait(1);
  EXPECT_EQ(card->timeText->GetNode()->localScale.x, 1);
  EXPECT_NEAR(card->barImageFill->FillAmount(), 1, 0.01);
}

TEST_F(WidgetsTest, ThePreviewPutsBossesFirstAndALaneShowsTwoKinds) {
  std::vector<LevelEvoEnemyInfoComingData> wave{
      {"1003", false, 3}, {"3001", true, 1, "", "Mage", 3}, {"901", false, 12}};
  const auto counts = [](const FormationEnemyComing& preview) {
    // Each slot adds its label, or a dash when it is off, so the text records the order and the
    // free slots together.
    std::string text;
    for (const auto& slot : preview.unit) text += slot->IsActive() ? slot->GetInTree<LabelView>()->Text() : "-";
    return text;
  };
  const auto whole = Make<FormationEnemyComing>("Base_MyFormation_EnemyComingTip_EnemyComingMainTip");
  whole->SetMainComTip(wave);
  whole->ShowAnim();
  // The boss, second in the wave, moves to the front, and the three slots without an enemy are
  // off.
  EXPECT_EQ(counts(*whole), "x1x12x3---");
  EXPECT_EQ(whole->unit[0]->GetInTree<FormationHeroType>()->typeIcon->picture->name, "Mage");

  const auto lane = Make<FormationEnemyComing>("Base_MyFormation_EnemyComingTip_EnemyComingTip");
  lane->SetInftComTip(wave);
  lane->FadeAnim();
  // The lane leaves the boss out and shows the two ordinary kinds, with its first slot off.
  EXPECT_EQ(counts(*lane), "-x12x3");
}

TEST_F(WidgetsTest, CopySignsKeepTheOrderInWhichTheyAppeared) {
  const auto wall = Make<WallRender>("Base_MyUnits_80001_Wall");
  // Signs 0 and 4 answer to the first and fifth flags passed to ShowCopySign.
  const Ptr<Node> ranged = wall->copyGearEffectSign2[0], mage = wall->copyGearEffectSign2[4];
  wall->ShowCopySign({false, false, false, false, true}, 1);
  wall->ShowCopySign({true, false, false, false, true}, 1);
  // The mage's sign was switched on one call earlier, so it stays on the left although its index
  // is higher.
  EXPECT_LT(mage->localPosition.x, ranged->localPosition.x);
  // Flags missing from a shorter list count as off, and the sign that remains moves to -0.3.
  wall->ShowCopySign({true}, 1);
  EXPECT_FALSE(mage->IsActive());
  EXPECT_FLOAT_EQ(ranged->localPosition.x, -0.3f);
  wall->ShowCopySign({}, 1);
  EXPECT_FALSE(wall->copyGearEffectTake[1]->IsActive());

  // No values are checked here; the three calls just have to get through for each door number,
  // including -1, which can't be an index.
  for (const int door : {-1, 0, 2, 3}) {
    wall->ShowCopySign({true}, door);
    wall->ShowIllusion(door, true, false);
    wall->ShowDoopTop(door, true);
  }
}
