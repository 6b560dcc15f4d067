#include "config/MainConfig.h"

#include <fmt/core.h>

#include "engine/window/Application.h"

// The version texts name the system that the game runs on: `platform` says which phone's services the game expects,
// and on the desktop that is the stand-in's, not where it runs.
std::string MainConfig::GetReleaseStr() const {
  return fmt::format("{}-{}-{}", v_release, Application::SystemName(), v_releaseEX);
}

std::string MainConfig::GetSimpleReleaseStr() const {
  return fmt::format("{}-{:.1}", v_release, Application::SystemName());
}

bool MainConfig::IsZc() const {
  return platform == PlatformCode::QQ || platform == PlatformCode::OPPO || platform == PlatformCode::VIVO;
}
