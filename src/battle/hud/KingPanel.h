// The king's skill button, and the heroes that he strengthens.
#pragma once

class EcsWorld;
struct FormationComponent;
struct MainInGameUIComponent;

/// `wallY` is the wall's height on the screen.
void RefreshKingPanel(EcsWorld& world, FormationComponent& board, MainInGameUIComponent& hud, float wallY);
