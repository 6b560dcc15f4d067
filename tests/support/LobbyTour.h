// A driver script that opens each of the lobby's screens once, where a save's contents are shown and worked with.
#pragma once

inline constexpr char kLobbyTour[] = R"(lobby
show HeroUI
wait 0.3
tap-if HeroUI.m_HeroList[0]
wait 0.3
show KingUI
wait 0.3
show FunGearUI
wait 0.3
show CastleTabUI
wait 0.3
show ShopUI
wait 0.3
show TaskUI
wait 0.3
show DivinationUI
wait 0.3
show AllFundUI
wait 0.3)";
