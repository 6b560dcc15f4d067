/*
 * Chooses between a clip and a still picture for the king's present form, and puts either into the
 * same loader. The video manager is made for the first clip and kept, so later calls switch clips
 * on it until Clear drops it.
 */
#include "ui/screens/heroes/growth/KingPortrait.h"

#include <filesystem>

#include "config/ConfigModule.h"
#include "config/tables/units/HeroData.h"
#include "kernel/MyMath.h"
#include "kernel/ResPath.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "toolkit/Loader.h"
#include "ui/screens/heroes/growth/UnitLooks.h"

namespace {

constexpr int kVideoSide = 960;
constexpr float kVideoZoom = 1.2f;

bool CanPlay(std::string_view clip) {
  if (!GameSettings().isKingVideo) return false;
  const std::string address = UIVideoManager::ResolveWebVideoUrl(clip);
  std::error_code ignored;
  // An address with a scheme counts as playable unchecked. A local path must exist, and the error
  // code keeps a failed test from throwing.
  return Contains(address, "://") || std::filesystem::exists(address, ignored);
}

}  // namespace

bool KingPortrait::Show(Ptr<ui::Loader> loader, std::string_view kingId, bool glows) {
  const HeroData& king = UnitLooks::RowOf(kingId);
  const int form = UserKingData_Utility::GetKingSkinChanges(kingId);
  const std::string clip = ResPath::GetItem_KingUnitVideo(king.IconRes, form);
  if (!CanPlay(clip)) {
    // The video lets go of the loader before the picture goes in, and the scale returns to 1 from
    // a clip's 1.2.
    Clear();
    loader->SetScale(1, 1);
    loader->SetUrl(UnitLooks::KingPicture(kingId));
    return false;
  }

  if (!videoManager) videoManager = std::make_unique<UIVideoManager>(loader, kVideoSide, kVideoSide);
  loader->SetScale(kVideoZoom, kVideoZoom);
  if (glows && form > 1) {
    videoManager->ChangeVideo(clip, static_cast<float>(form), MyMath::HexToColor(king.IconColor));
  } else {
    videoManager->ChangeVideo(clip);
  }
  return true;
}
