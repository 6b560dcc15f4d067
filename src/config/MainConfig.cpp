#include "config/MainConfig.h"

#include <fmt/core.h>

std::string MainConfig::GetReleaseStr() const {
  return fmt::format("{}-{}-{}", v_release, MyEnumTool::EnumToString(platform), v_releaseEX);
}

std::string MainConfig::GetSimpleReleaseStr() const {
  return fmt::format("{}-{:.1}", v_release, MyEnumTool::EnumToString(platform));
}

bool MainConfig::IsZc() const {
  return platform == PlatformCode::QQ || platform == PlatformCode::OPPO || platform == PlatformCode::VIVO;
}
