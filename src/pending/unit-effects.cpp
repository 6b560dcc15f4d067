// The behaviours that flash, grey and reskin a unit, as far as CommonEffectComponent calls them.
#include "battle/presentation/effects/ChangeAppearance.h"
#include "battle/presentation/effects/ChangeGray.h"
#include "battle/presentation/effects/ChangeSkin.h"
#include "battle/presentation/effects/SpriteFlash.h"
#include "pending/Pending.h"

PENDING void SpriteFlash::Flash(float, float) { NotBuiltYet(); }
PENDING void ChangeAppearance::FlashingWhite() { NotBuiltYet(); }
PENDING void ChangeGray::SetGray(float) { NotBuiltYet(); }
PENDING void ChangeGray::SetNormal() { NotBuiltYet(); }
PENDING void ChangeSkin::SetSkin(std::string_view) { NotBuiltYet(); }
