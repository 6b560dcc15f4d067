// The store of six slots that change every day, or when the player pays for it.
#pragma once

#include "engine/core/Object.h"

class UI_AssetStoreCom;

namespace SpecialStore {

void Attach(Ptr<UI_AssetStoreCom> page);
void RefreshSpStore(UI_AssetStoreCom& page);

}  // namespace SpecialStore
