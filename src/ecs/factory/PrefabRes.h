// The asset addresses of the object templates.
#pragma once

#include <string>
#include <string_view>

namespace PrefabRes {

inline constexpr std::string_view basePath = "Assets/_GameProj/GameRes/Prefab/";
inline constexpr std::string_view suffix = ".prefab";

/// The address of a catalogued template; empty for any other name.
std::string GetRes(std::string_view poolName);

}  // namespace PrefabRes
