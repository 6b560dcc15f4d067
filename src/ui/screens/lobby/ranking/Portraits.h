// The pictures that stand for the player and the rivals in a ranking.
#pragma once

#include "kernel/ResPath.h"

/// The avatar or frame with that id; empty if there is none.
std::string WornPicture(std::string_view id, const ResPath::IconFolder& folder);
/// `iconKey` is folder_number; any other gives an empty address.
std::string RivalPicture(std::string_view iconKey);
