// The player's picture in its frame.
#pragma once

#include <string_view>

#include "toolkit/Loader.h"

/// An empty id, or one without a picture, leaves its loader empty.
void ShowAvatar(Ptr<ui::Loader> head, Ptr<ui::Loader> frame, std::string_view headId, std::string_view frameId);
void ShowWornAvatar(Ptr<ui::Loader> head, Ptr<ui::Loader> frame);
