// The pop-up for the first hero that a player ever brings to the top star.
#pragma once

struct FormatioRoleData;

/// Call it whenever a piece has gained a star.
void CelebrateFirstTopStar(const FormatioRoleData& piece);
