// What a battle offers the player: pieces between waves, and upgrades when the formation gains a level.
#pragma once

#include <string>
#include <string_view>

#include "battle/board/Pieces.h"
#include "ecs/records/BoardRecords.h"
#include "engine/core/Object.h"

class EcsEntity;
class UI_RuneItemBtn;
struct FormationComponent;
struct LevelComponent;

using RogueChooseList = std::vector<std::shared_ptr<RogueChooseData>>;

namespace RogueChooseUtility {

/// A row of three offers, or six, for the caller to append to `roleList`. Shorter where the tables leave nothing to
/// draw.
PieceList GetGearChoose(FormationComponent& board, bool isRoundStart, bool choose6Gear);
/// The special offer that opens a phase, and that of a row of six. Null when there is nothing to draw.
PiecePtr GetStartSpGear(FormationComponent& board);
PiecePtr GetFreshSpGear(FormationComponent& board, const LevelComponent& level);
/// Draws whether this player is asked for gems in place of a video.
bool IsVideoUseConvertAdtoGem(FormationComponent& board, bool isChoose6Gear);

/// Whether the player has brought it.
bool isHaveHero(const FormationComponent& board, std::string_view heroid);
bool isHaveGear(const FormationComponent& board, std::string_view id);

/// Three different upgrades, or as many as are eligible.
RogueChooseList GetUpgradeList(const FormationComponent& board);
bool IsUpgradeMathCondition(const FormationComponent& board, std::string_view key);
int HasUpgradeCount(const FormationComponent& board, std::string_view key);
/// Records a pick and applies it.
void AddRogue(FormationComponent& board, const std::shared_ptr<RogueChooseData>& choice);
/// The chosen upgrades that target this unit's hero.
RogueChooseList GetBelongRogue(const FormationComponent& board, Ptr<EcsEntity> unit);
/// Fills one card of the upgrade pop-up.
void FreshItem(const FormationComponent& board, Ptr<UI_RuneItemBtn> card, const RogueChooseData& choice);

/// Picks by `type`: 0 two heroes, 1 two heroes and a tile, 2 three totems, 3 two tiles, 4 two heroes of star 2.
RogueChooseList CreatRogueChooseList(int type, bool igroneNoAtk);
std::string GetFormatTemplateID();

}  // namespace RogueChooseUtility
