// Presses and drags on the battle board by name, so that a script works at every screen shape: "offer:0" is the
// leftmost piece in the waiting row, "cell:12" a cell of the board, and anything else a widget path.
#include <algorithm>

#include "battle/board/pieces/BoardScene.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "engine/core/Text.h"
#include "lobby/tutorials/battle/GuidedBattle.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"
#include "tools/drive/play/Following.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace {

using GuidedBattle::BoardUi;
using GuidedBattle::PointOfEntity;

/// The shown pieces of the waiting row, left to right, on the UI root.
std::vector<Vec2> WaitingPieces(const FormationUIComponent& view) {
  std::vector<Vec2> points;
  for (const int id : view.haveRoleIds) {
    if (BoardScene::IsShown(id)) points.push_back(PointOfEntity(id));
  }
  std::ranges::sort(points, {}, [](Vec2 point) { return point.x; });
  return points;
}

Vec2 PixelOfBoardThing(std::string_view kind, std::string_view number) {
  const Ptr<FormationUIComponent> view = BoardUi();
  if (!view) throw DriveError("no board is shown");
  const std::optional<int> index = TryParseInt(number);
  const std::vector<Vec2> offers = kind == "offer" ? WaitingPieces(*view) : std::vector<Vec2>{};
  if (kind == "offer" && index && HasIndex(offers, *index)) return PixelOf(offers[*index]);
  if (kind == "cell" && index && HasIndex(view->gridsId, *index)) return PixelOf(PointOfEntity(view->gridsId[*index]));
  throw DriveError(fmt::format("the board has no {} {}", kind, number));
}

/// A point on the screen, in pixels.
Vec2 PixelOfThing(std::string_view thing) {
  const size_t colon = thing.find(':');
  if (colon != std::string_view::npos) return PixelOfBoardThing(thing.substr(0, colon), thing.substr(colon + 1));
  const std::optional<Vec2> point = TapPointOf(*WidgetAtPath(thing));
  if (!point) throw DriveError(fmt::format("{} cannot be touched", thing));
  return *point;
}

/// A held piece leaves its place: its finger is lifted where it went down.
struct HeldFinger {
  std::string thing;
  Vec2 pixel;
};
std::optional<HeldFinger> held;

void Press(Driver& driver, const Words& words) {
  held = HeldFinger{words.Text(0), PixelOfThing(words.Text(0))};
  driver.Touch(TouchPhase::Began, held->pixel);
}

void Release(Driver& driver, const Words& words) {
  const bool isHeld = held && held->thing == words.Text(0);
  driver.Touch(TouchPhase::Ended, isHeld ? held->pixel : PixelOfThing(words.Text(0)));
  held.reset();
}

const DriveCommand kBoardTouches[] = {
    {"press THING", "puts a finger down on a widget or on the board (offer:0 the leftmost waiting piece, cell:12)",
     Press},
    {"release THING", "lifts it there", Release},
    {"drag FROM TO", "drags a finger between two such things",
     [](Driver& driver, const Words& words) { driver.Drag(PixelOfThing(words.Text(0)), PixelOfThing(words.Text(1))); }},
};

}  // namespace
