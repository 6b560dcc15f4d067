// All of the board's utility functions. Each of these headers can also be included by itself.
#pragma once

#include "battle/board/cells/BoardCells.h"
#include "battle/board/cells/BoardGeometry.h"
#include "battle/board/pieces/BroughtRoster.h"
#include "battle/board/pieces/PieceFactory.h"
#include "battle/board/pieces/PieceViews.h"
