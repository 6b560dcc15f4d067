/*
 * Fills a fresh board in stages. LayOut creates the cells and sets the power sources on them,
 * PlaceStageGears adds the stage's function gears, and Offer and OfferForLesson supply the pieces
 * that are still to be placed. Placed pieces and offers share `roleList` and are told apart by
 * `inPlaced`. The cells must come first, because Place drops a piece whose cell is missing, and
 * the lessons come after the offers, because they replace them by index. Two lists in
 * GameKnowledgeData can stand in for the stage's own gears, and reading them empties them.
 */
#include "battle/ai/setup/StartingPieces.h"

#include "battle/board/cells/BoardCells.h"
#include "battle/board/offers/Offers.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "config/ConfigModule.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/stages/StageData.h"
#include "config/vocabulary/RogueType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "kernel/Debuger.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "services/analytics/LobbyEvents.h"

namespace StartingPieces {
namespace {

using FormatioUtility::CreatFormatioRoleData;
using RogueChooseUtility::isHaveHero;

// Columns and rows: the starting cells run from "0_0" to "5_3" in the notation that Place reads.
constexpr Vec2i kBoardSize{6, 4};
// Charged by CheapSpeedGear in place of the price in the upgrade table.
constexpr int kStartingSpeedGearPrice = 10;
constexpr char kSpeedGearRow[] = "90001";

// What the tutorial teaches with.
constexpr char kStockHero[] = "10002";
constexpr char kSecondLessonHero[] = "10003";
constexpr char kFourthLessonHero[] = "10007";
constexpr char kLessonGear[] = "60001";
constexpr int kLessonGearAllowance = 30;

PiecePtr Producer(FormationComponent& board, std::string_view heroId) {
  return CreatFormatioRoleData(board, Offers::Hero(heroId, 1));
}

PiecePtr CheapSpeedGear(FormationComponent& board) {
  return CreatFormatioRoleData(board, {.id = PieceId::SpeedGear, .coin = kStartingSpeedGearPrice});
}

// The price comes from the speed gear's upgrade row, which has to exist.
PiecePtr ListedSpeedGear(FormationComponent& board) {
  const int price = RogueDataHandler::Instance().Get(kSpeedGearRow)->Coin;
  return CreatFormatioRoleData(board, {.id = PieceId::SpeedGear, .coin = price});
}

PiecePtr LessonGear(FormationComponent& board) {
  const PiecePtr gear = CreatFormatioRoleData(board, Offers::FunGear(kLessonGear));
  // Replaces the effect positions from the factory, so the lesson gear has the same pair each
  // time.
  gear->funGearEffectPos = {{0, 1}, {0, -1}};
  return gear;
}

/// `cell` is "x_y". Null when the board has no such cell.
PiecePtr Place(FormationComponent& board, const PieceOrder& order, std::string_view cell) {
  const std::optional<int> x = TryParseInt(BeforeFirst(cell, '_')), y = TryParseInt(AfterFirst(cell, '_'));
  // "2_3" is x 2 and y 3. These tests come before the piece is created, so a bad cell leaves
  // `roleList` as it was.
  if (!x || !y || !FormatioUtility::GetGrid(board, *x, *y)) return nullptr;
  const PiecePtr piece = board.roleList.emplace_back(CreatFormatioRoleData(board, order));
  FormatioUtility::PlacePiece(board, *piece, *x, *y);
  return piece;
}

// The mode decides what `price` means: gems, layers of ice or a count for videos. Only kOpen
// starts enabled; a mode that is not handled here stays disabled and its price is dropped.
void Lock(FormatioRoleData& gear, int mode, int price) {
  gear.fixEnableMode = mode;
  gear.isFixedEnable = mode == GearLock::kOpen;
  if (mode == GearLock::kGems) gear.needGem = price;
  if (mode == GearLock::kIce) gear.freezLayers = price;
  if (mode == GearLock::kVideo) {
    gear.needNoAdCount = price;
    gear.needVideo = true;
    // Reported when the gear is laid out, once for each gear with this lock, and not when a video
    // is played.
    TrackSdkUtility::ad_show("inGameBuyFixGear");
  }
}

/// `entry` is "id_level_fixed_lock_price".
void PlaceStageGear(FormationComponent& board, std::string_view entry, std::string_view cell) {
  const std::vector<std::string> fields = Split(entry, '_');
  // The fields are read by index up to 4; any beyond the fifth are ignored.
  if (fields.size() < 5) return;
  Debuger::Log("开局预备齿轮-- " + Join(fields, " "));
  const std::optional<int> level = TryParseInt(fields[1]), lock = TryParseInt(fields[3]),
                           price = TryParseInt(fields[4]);
  const Ptr<const FunGearData> row = FunGearDataHandler::Instance().Get(fields[0]);
  // Everything must be readable before the gear is created, so an entry is taken whole or not at
  // all.
  if (!row || !level || !lock || !price) return;

  const PiecePtr gear = Place(board, {.creatID = row->ID, .isForceCoin = true, .forceLevel = *level}, cell);
  if (!gear) return;
  gear->isBringGear = true;
  // Compared as text: any other value, even "01", leaves the position unlocked.
  gear->isPosLock = fields[2] == "1";
  gear->oldNeedCoin = row->Cost;
  if (row->Fun == GearFun::Crump) gear->freeF1 = static_cast<float>(*level);
  Lock(*gear, *lock, *price);
}

/// Takes the place of the offer at that index of `roleList`, or joins the offers.
void Substitute(FormationComponent& board, int index, PiecePtr offer) {
  PieceList& pieces = board.roleList;
  // With a placed piece at 0 and offers at 1 to 3, index 1 replaces the first offer, while index 0
  // or 5 adds one at the end. A placed piece is thus never overwritten.
  if (HasIndex(pieces, index) && !pieces[index]->inPlaced) {
    pieces[index] = std::move(offer);
  } else {
    pieces.push_back(std::move(offer));
  }
}

// A lesson's set-up is false when the lesson is to be skipped.

bool SetUpFirstLesson(FormationComponent& board) {
  // Without the hero the usual offers stay, and true keeps the guide open.
  if (!isHaveHero(board, kStockHero)) return true;
  Substitute(board, 1, Producer(board, kStockHero));
  Substitute(board, 2, ListedSpeedGear(board));
  return true;
}

bool SetUpSecondLesson(FormationComponent& board) {
  // Both heroes are checked before either offer is changed, so the pair is swapped in together or
  // not at all.
  if (!isHaveHero(board, kSecondLessonHero) || !isHaveHero(board, kStockHero)) return true;
  Substitute(board, 1, Producer(board, kSecondLessonHero));
  Substitute(board, 2, Producer(board, kStockHero));
  return true;
}

// Checks the hero and the gear before it touches the board, so a skipped lesson leaves neither
// offers nor extra coins behind.
bool SetUpThirdLesson(FormationComponent& board) {
  if (!isHaveHero(board, kSecondLessonHero) || !RogueChooseUtility::isHaveGear(board, kLessonGear)) return false;
  Substitute(board, 1, Producer(board, kSecondLessonHero));
  Substitute(board, 2, LessonGear(board));
  board.coin += kLessonGearAllowance;
  return true;
}

// A missing lesson hero does not skip this lesson at once: the third hero of the roster takes the
// part, and only a roster of fewer than three gives up.
bool SetUpFourthLesson(FormationComponent& board) {
  std::string hero = kFourthLessonHero;
  if (!isHaveHero(board, hero)) {
    if (board.heroList.size() < 3) return false;
    hero = board.heroList[2]->id;
    UserData_Utility::SetUseGear(hero);
  }
  Substitute(board, 3, Producer(board, hero));
  Substitute(board, 4, CheapSpeedGear(board));
  Substitute(board, 5, CheapSpeedGear(board));
  return true;
}

// Ties a stage to its guide and to the function that prepares the offers for it.
struct Lesson {
  std::string_view stage;
  std::string_view guide;
  bool (*setUp)(FormationComponent&);
};

constexpr Lesson kLessons[] = {{"10001", "InGameGuide", SetUpFirstLesson},
                               {"10002", "InGameGuide2", SetUpSecondLesson},
                               {"10003", "InGameGuide3", SetUpThirdLesson},
                               {"10004", "InGameGuide4", SetUpFourthLesson}};

}  // namespace

void LayOut(FormationComponent& board, const StageData& stage) {
  for (int y = 0; y < kBoardSize.y; ++y) {
    for (int x = 0; x < kBoardSize.x; ++x) FormatioUtility::AddFormationGrid(board, x, y);
  }
  // These cells are the board's beginning and not an extension of it, so none keeps the mark of a
  // new one.
  for (const CellPtr& cell : board.gridList) cell->isNew = false;

  // The exchange empties the list as it reads it, so a forced layout serves once and the next call
  // falls back to the stage's positions.
  const std::vector<std::string> forced = std::exchange(GameKnowledgeData::use90001GearChoose, {});
  const std::string bearing = UserCastleData_Utility::GetNowUseBearingUrl();
  Debuger::Log("开局预备动力齿轮-- " + bearing);
  for (const std::string& cell : forced.empty() ? stage.PowerGearPos : forced) {
    if (const PiecePtr source = Place(board, {.id = PieceId::PowerSource}, cell)) {
      source->creatTargetIconRes = bearing;
      source->angleOffset = 0;  // Whatever its cell, it points where it drives.
    }
  }
}

void PlaceStageGears(FormationComponent& board, const StageData& stage) {
  const std::vector<std::string> forced = std::exchange(GameKnowledgeData::useReFunGearChoose, {});
  // A forced entry carries its cell behind a star, as in "id_level_fixed_lock_price*x_y".
  for (const std::string& entry : forced) PlaceStageGear(board, BeforeFirst(entry, '*'), AfterFirst(entry, '*'));
  // A forced list replaces the stage's gears even if none of its entries could be placed. The
  // stage's two lists are paired by index, so unequal lengths place nothing.
  if (!forced.empty() || stage.FunGear.size() != stage.FunGearPos.size()) return;
  for (size_t i = 0; i < stage.FunGear.size(); ++i) PlaceStageGear(board, stage.FunGear[i], stage.FunGearPos[i]);
}

void Offer(FormationComponent& board) {
  // Two different heroes cannot be drawn from fewer than two, so the stock hero is offered whether
  // or not he is in the list.
  if (board.heroList.size() < 2) {
    Append(board.roleList, {Producer(board, kStockHero), ListedSpeedGear(board), ListedSpeedGear(board)});
    return;
  }
  // A copy, because each draw removes its hero: the second draw cannot repeat the first, and
  // `heroList` stays whole.
  auto candidates = board.heroList;
  for (int offered = 0; offered < 2; ++offered) {
    // With `testSkill` the first two heroes are offered in list order, without chance.
    const auto hero = GameSettings().testSkill ? candidates.front() : Random::Pick(candidates);
    RemoveFirst(candidates, hero);
    board.roleList.push_back(Producer(board, RogueDataHandler::Instance().Get(hero->id)->Fun));
  }
  board.roleList.push_back(CheapSpeedGear(board));
}

void OfferForLesson(FormationComponent& board, std::string_view stageId) {
  if (!UserData_Utility::IsGuidance()) return;
  for (const auto& [stage, guide, setUp] : kLessons) {
    // `setUp` must stand last, because it changes the board: it runs only for the matching stage
    // with its guide still open. If it returns false, the guide is ended here.
    if (stage == stageId && !UserData_Utility::IsEndGuide(guide) && !setUp(board)) UserData_Utility::EndGuide(guide);
  }
}

PiecePtr NamedOffer(FormationComponent& board, std::string_view id) {
  // Tested before the table, so this id gives the lesson gear whatever the table holds.
  if (id == kLessonGear) return LessonGear(board);
  const Ptr<const RogueData> row = RogueDataHandler::Instance().Get(id);
  if (row && row->Type == RogueType::Hero) return Producer(board, row->Fun);
  if (row && row->Type == RogueType::Gear) return CreatFormatioRoleData(board, Offers::SpeedGear(*row));
  return nullptr;
}

}  // namespace StartingPieces
