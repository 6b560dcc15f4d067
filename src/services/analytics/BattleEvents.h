// Analytics of campaign and endless battles.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct LevelComponent;
struct PlayerFunGearData;
struct PlayerHerosData;

namespace TrackSdkUtility {

using BattleHeroes = std::vector<std::shared_ptr<PlayerHerosData>>;
using BattleGears = std::vector<std::shared_ptr<PlayerFunGearData>>;

/// Something in a battle was paid for with a video.
void battle_vd_down(std::string_view vidoePos, const LevelComponent& level);
/// A piece that costs a video was offered, and tapped. `card_type` is the piece's video kind.
void card_vd_up(std::string_view card_type, std::string_view card_id, const LevelComponent& level);
void card_vd_down(std::string_view card_type, std::string_view card_id, const LevelComponent& level);

void battle_start(std::string_view levelId);
/// A campaign battle ended after `time` seconds.
void battle(bool isWin, int64_t time, const BattleHeroes& heroList, const BattleGears& funGearList,
            std::string_view levelId);

void endless_refresh(bool isVideo);
void endless_start();
void endless_end(int64_t time, int nowWave, const BattleHeroes& heroList, const BattleGears& funGearList);

}  // namespace TrackSdkUtility
