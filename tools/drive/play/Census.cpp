// The commands `census`, `seen` and `muster`: they bring chosen pieces into a running battle, and tell what has taken
// part in one. Together they show that every hero at every star, every function gear, every king's skill and every
// enemy has fought without a warning.
#include <set>

#include "battle/board/FormationSystem.h"
#include "battle/board/cells/BoardCells.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/board/pieces/PieceFactory.h"
#include "config/tables/gears/FunGearData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "lobby/tutorials/battle/GuidedBattle.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"
#include "tools/drive/play/Following.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace {

using namespace GuidedBattle;

constexpr char kWall[] = "Wall";  // What every wall's unit is called.

/// The starts of the warnings that the game writes in every start and battle, of what it stores and books: no sign
/// of a fault. The list is tools/routine-warnings.txt, which tools/sweep.py reads too.
const std::vector<std::string>& RoutineWarnings() {
  static constexpr std::string_view kListFile =
#include "tools/RoutineWarnings.inc"
      ;
  static const std::vector<std::string> starts = [] {
    std::vector<std::string> lines;
    for (const std::string& line : Split(kListFile, '\n')) {
      // A blank start would pass every warning.
      if (const std::string_view start = Trim(line); !start.empty() && !start.starts_with('#'))
        lines.emplace_back(start);
    }
    return lines;
  }();
  return starts;
}

bool IsRoutine(std::string_view line) {
  return std::ranges::any_of(RoutineWarnings(),
                             [line = Trim(line)](std::string_view start) { return line.starts_with(start); });
}

/// What has been in a running battle since `census`, as lines such as "hero 10005 3", "gear 60003", "king 11002",
/// "enemy 30001" and "wall <template>"; and the warnings logged meanwhile.
class Census : public Object {
 public:
  void Start() {
    StopRoutines(this);
    Console::OnLine().Remove(this);
    seen.clear();
    warnings.clear();
    kingCooldown.reset();
    Console::OnLine().Add(this, [this](Console::Level level, std::string_view line) {
      if (level == Console::Level::Warning && !IsRoutine(line)) warnings.emplace_back(line);
    });
    StartRoutine(this, Watch());
  }

  bool IsOn() const { return isOn; }
  const std::set<std::string>& Seen() const { return seen; }
  const std::vector<std::string>& Warnings() const { return warnings; }

 private:
  Routine Watch() {
    isOn = true;
    for (;; co_await NextFrame()) {
      if (!GameCore::World()) continue;  // Before the first game, or between two.
      CountUnits(Board() ? Board()->KingPrefabId : -1);
      if (IsFighting() && Board()) CountGears(*Board());
    }
  }

  /// A duel has no king, and its heroes fight on both sides.
  void CountUnits(int kingId) {
    for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<UnitComponent>()) {
      const UnitComponent& unit = *entity->Get<UnitComponent>();
      const Ptr<TeamComponent> team = entity->Get<TeamComponent>();
      if (entity->id == kingId) {
        CountKing(unit);
      } else if (team && team->teamId == TeamComponent::kEnemy && unit.heroId == kWall) {
        const Ptr<Render3DComponent> look = entity->Get<Render3DComponent>();
        seen.insert("wall " + (look ? look->prefabName : ""));
      } else if (team && team->teamId == TeamComponent::kEnemy) {
        seen.insert("enemy " + unit.heroId);
      } else if (unit.heroId.starts_with('1')) {
        seen.insert(fmt::format("hero {} {}", ReplaceAll(unit.heroId, kTopFormSuffix, ""), unit.star));
      }
    }
  }

  void CountGears(const FormationComponent& board) {
    for (const CellPtr& cell : board.gridList) {
      const PiecePtr piece = FormatioUtility::PieceOn(board, *cell);
      const bool works = piece && piece->isFunGear && (piece->isDynamic || piece->creatTargetType == kPreGearType);
      if (works) seen.insert("gear " + piece->creatID);
    }
  }

  /// A cooldown that starts again means that the skill was cast.
  void CountKing(const UnitComponent& king) {
    if (kingCooldown && king.skillCd > *kingCooldown + 0.5f) seen.insert("king " + king.heroId);
    kingCooldown = king.skillCd;
  }

  bool isOn = false;
  std::set<std::string> seen;
  std::vector<std::string> warnings;
  std::optional<float> kingCooldown;
};

Census& TheCensus() {
  static Census* census = new Census();  // Outlives every engine of the run.
  return *census;
}

void PrintSeen(Driver& driver, const Words& words) {
  const Census& census = TheCensus();
  if (!census.IsOn()) throw DriveError("no census is being taken");
  if (!census.Warnings().empty())
    throw DriveError(fmt::format("{} warnings, the first: {}", census.Warnings().size(), census.Warnings().front()));
  if (!words.Has(0)) {
    for (const std::string& line : census.Seen()) driver.Print(line);
  } else {
    std::vector<std::string> missing;
    std::string wanted = words.Text(0);
    for (const std::string& thing : Split(wanted, ',')) {
      if (!census.Seen().contains(ReplaceAll(Trim(thing), ":", " "))) missing.emplace_back(Trim(thing));
    }
    if (!missing.empty()) throw DriveError("not seen in battle: " + Join(missing, ", "));
  }
}

// Mustering: the row of offers is made of the pieces asked for, and each is dragged next to a driven gear.

bool CanMuster() { return IsEditing() && BoardUi() && BoardUi()->init && !BoardUi()->banCtrl; }

/// Takes the producers and function gears that the player placed off the board, to make room.
void ClearRoom(FormationComponent& board) {
  for (const int uuid : FormatioUtility::GetInGridRoleUUIDs(board)) {
    const PiecePtr piece = FormatioUtility::GetRoleDataByUUID(board.roleList, uuid);
    if (piece && IsWorkingGear(*piece) && !piece->isBringGear && !piece->isPosLock)
      FormatioUtility::RemoveOneRole(board, uuid);
  }
}

/// The first free cell beside a gear that turns, away from slow gears if it can be; -1 if there is none.
int FreeDrivenCell(const FormationComponent& board) {
  const auto isDriven = [&board](Vec2 at) {
    const CellPtr cell = FormatioUtility::GetGrid(board, at);
    const PiecePtr piece = cell ? FormatioUtility::PieceOn(board, *cell) : nullptr;
    return piece && (IsPowerSource(*piece) || (piece->isDynamic && !piece->isFunGear));
  };
  const auto isSlow = [&board](Vec2 at) {
    const CellPtr cell = FormatioUtility::GetGrid(board, at);
    const PiecePtr piece = cell ? FormatioUtility::PieceOn(board, *cell) : nullptr;
    return piece && piece->creatTargetType == kPreGearType && piece->creatTargetF1 < 0;
  };
  int best = -1;
  for (int index = 0; index < ::Count(board.gridList); ++index) {
    const FormationGridData& cell = *board.gridList[index];
    const auto beside = [&cell](auto test) {
      return std::ranges::any_of(kFourSides, [&](Vec2 side) { return test(PositionOf(cell) + side); });
    };
    if (FormatioUtility::PieceOn(board, cell) || !beside(isDriven)) continue;
    if (!beside(isSlow)) return index;
    if (best < 0) best = index;
  }
  return best;
}

/// The first placing of a hero or gear brings a card up over the board.
void CloseCards(Driver& driver) {
  constexpr int kMostCards = 5;
  for (int card = 0; card < kMostCards; ++card) {
    const Ptr<ui::Widget> shown = FindWidget("ShowGetNewHeroUI");
    const std::optional<Vec2> point = shown && shown->IsOnScreen() ? TapPointOf(*shown) : std::nullopt;
    if (!point) return;
    driver.Tap(*point);
    driver.Wait(0.5);
  }
}

void DragOnto(Driver& driver, int uuid, int cell) {
  const FormationUIComponent& view = *BoardUi();
  const int from = BoardScene::FindPieceView(view.haveRoleIds, uuid);
  if (from < 0) throw DriveError("a mustered piece is not in the row of offers");
  driver.Drag(PixelOf(PointOfEntity(from)), PixelOf(PointOfEntity(view.gridsId.at(cell))));
  driver.Wait(0.5);
  CloseCards(driver);
}

/// As if the player had brought the function gears among them, at level 1.
void BringGears(FormationComponent& board, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    const bool isGear = FunGearDataHandler::Instance().Find(entry) != nullptr;
    if (isGear && std::ranges::find(board.funGearList, entry, &PlayerFunGearData::id) == board.funGearList.end())
      board.funGearList.push_back(std::make_shared<PlayerFunGearData>(PlayerFunGearData{entry, 1}));
  }
}

/// Makes the row of offers of these pieces, and places each.
void PlaceRow(Driver& driver, const std::vector<std::string>& entries) {
  constexpr int kPlentyOfCoins = 100000;
  FormationComponent& board = *Board();
  BringGears(board, entries);
  GameKnowledgeData::useReRollGearChoose = entries;
  FormationSystem::ReRollGear(GameCore::World()->GetSingleCompoentEntity<FormationUIComponent>(), false);
  driver.Wait(0.5);
  board.coin = std::max(board.coin, kPlentyOfCoins);

  std::vector<int> offered;
  for (const PiecePtr& piece : board.roleList) {
    if (IsWorkingGear(*piece) && !FormatioUtility::IsOnBoard(board, piece->uuid)) offered.push_back(piece->uuid);
  }
  if (offered.size() != entries.size())
    throw DriveError(fmt::format("{} pieces asked for, {} offered", entries.size(), offered.size()));
  for (const int uuid : offered) {
    const int cell = FreeDrivenCell(*Board());
    if (cell < 0) throw DriveError("no free cell beside a turning gear");
    DragOnto(driver, uuid, cell);
    if (!FormatioUtility::IsOnBoard(*Board(), uuid)) throw DriveError("a mustered piece did not go onto the board");
  }
}

void Muster(Driver& driver, const Words& words) {
  constexpr double kLongestWait = 600;
  constexpr size_t kRowLength = 3;  // More would stand off the row's panel.
  if (!driver.WaitUntil([] { return CanMuster() || IsOver(); }, kLongestWait))
    throw DriveError("the board does not open for buying");
  if (IsOver()) throw DriveError("the battle is over");
  driver.Wait(1);
  const std::vector<std::string> entries =
      words.Has(0) ? SplitNonEmpty(words.Text(0), ',') : std::vector<std::string>();
  if (!entries.empty()) ClearRoom(*Board());
  driver.Wait(0.5);
  for (size_t first = 0; first < entries.size(); first += kRowLength) {
    const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(first);
    PlaceRow(driver, {begin, begin + static_cast<std::ptrdiff_t>(std::min(kRowLength, entries.size() - first))});
  }
  // Before anything can merge them away.
  CloseCards(driver);
  TapWidget(driver, FindWidget("FormationUI.m_FightBtn"));
  if (!driver.WaitUntil(IsFighting, kLongestWait)) throw DriveError("the wave does not begin");
}

const DriveCommand kCensus("census", "starts noting what takes part in battles, and the warnings logged",
                           [](Driver&, const Words&) { TheCensus().Start(); });
const DriveCommand kSeen("seen [THINGS...]",
                         "prints what took part, or fails unless each of these did (hero:10005:3,gear:60003,"
                         "king:11002,enemy:30001); fails on a warning too",
                         PrintSeen);
const DriveCommand kMuster("muster [PIECES]",
                           "in the next buying phase, puts these pieces in place of the player's, beside turning gears "
                           "(10005_3,60003), and begins the wave",
                           Muster);

}  // namespace
