// The systems of each mode, in the order in which they run. The outcome of a battle depends on it.
#pragma once

#include <string_view>

namespace SystemOrder {

// Added by LobbyGame from first to last, without a mode filter.
inline constexpr std::string_view kLobby[] = {"LobbySystem", "LobbyGuideSystem"};

/// The battle modes, as bits.
enum Modes { kCampaign = 1, kEndless = 2, kDuel = 4, kWithBoard = kCampaign | kEndless, kAll = kWithBoard | kDuel };

// One system and the modes that run it. The modes are an int because entries may combine bits:
// kWithBoard is 1 | 2 = 3, and kAll is 3 | 4 = 7.
struct Entry {
  std::string_view system;
  int modes;
};

// One list serves all three battles, and BattleGame filters it without reordering, so moving a
// line moves that system in every mode that has it. In the endless mode (2), FurySystem passes as
// 2 & 2 = 2, while OnoInGameUISystem drops out as 4 & 2 = 0.
inline constexpr Entry kBattle[] = {
    {"TimeSystem", kAll},
    {"InGameGuideSystem", kWithBoard},
    {"MainInGameUISystem", kWithBoard},
    {"OnoInGameUISystem", kDuel},
    {"EntrySystem", kAll},
    {"FormationSystem", kWithBoard},
    {"FormationGearSystem", kWithBoard},
    {"AddGridRogueEffectAniSystem", kWithBoard},
    {"RoleMoveTagetSystem", kWithBoard},
    {"BTSystem", kAll},
    {"AISystem", kAll},
    {"LevelSystem", kWithBoard},
    {"BuffSystem", kAll},
    {"ProtectAOEDmgSystem", kAll},
    {"UnitCtrlSystem", kAll},
    {"WallCtrlSystem", kAll},
    {"PhySystem", kAll},
    {"BulletMoveToTargetSystem", kAll},
    {"BulletSystem", kAll},
    {"AutoDestorySystem", kAll},
    {"AnimatorSystem", kAll},
    {"CommonEffectSystem", kAll},
    {"ShadowSystem", kAll},
    {"FollowSystem", kAll},
    {"Render3DSystem", kAll},
    {"HudSystem", kAll},
    {"CameraSystem", kAll},
    {"DisappearExplodeSystem", kAll},
    {"ManpowerSystem", kWithBoard},
    {"GateSystem", kWithBoard},
    {"FurySystem", kEndless},
    {"FInftSystem", kEndless},
};

}  // namespace SystemOrder
