// The battle's overlays make way for the board's information panel.
#pragma once

bool IsPieceInfoOpen();
