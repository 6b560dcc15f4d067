/*
 * Keeps assets in allResList by address, where the getters look them up without loading;
 * LoadOrGetSingleRes also loads on a miss. Entries stay until ReleaseByTag or Forget takes them
 * out. Downloaded tables are held apart in httpJson, and GetJsonText prefers them when the setting
 * allows it.
 */
#include "kernel/resources/ResModule.h"

#include "config/ConfigModule.h"
#include "engine/core/Console.h"
#include "engine/scene/Node.h"
#include "kernel/Debuger.h"

AssetHandle ResModule::LoadOrGetSingleRes(std::string_view path, std::string_view tag) {
  // For a known asset the tag argument has no effect: one added under "Game" and asked for with
  // "Sound" still goes when "Game" is released.
  if (AssetHandle known = GetObject(path)) return known;
  AssetHandle asset = Assets::Load(path);
  if (asset) {
    AddResToLib(path, asset, tag);
  } else if (reportedMissing.emplace(path).second) {
    // Only the warning is remembered, not the miss: a later call tries to load the path again.
    Console::Warning("不存在资源{}", path);
  }
  return asset;
}

AssetHandle ResModule::GetObject(std::string_view path) const {
  const auto found = allResList.find(path);
  return found == allResList.end() ? nullptr : found->second.asset;
}

Ptr<const Node> ResModule::GetPrefab(std::string_view path) const {
  const AssetHandle asset = GetObject(path);
  return asset ? asset->Prototype() : nullptr;
}

SpriteHandle ResModule::GetTexture2D(std::string_view path) const {
  const AssetHandle asset = GetObject(path);
  return asset ? asset->picture : nullptr;
}

std::shared_ptr<const SoundClip> ResModule::GetAudioClip(std::string_view path) const {
  const AssetHandle asset = GetObject(path);
  return asset ? asset->sound : nullptr;
}

AssetHandle ResModule::GetJson(std::string_view path) const {
  AssetHandle asset = GetObject(path);
  if (!asset) Console::Warning("不存在资源{}", path);
  return asset;
}

std::string ResModule::GetJsonText(std::string_view path) const {
  // An empty copy counts as none and falls through to the packaged table.
  if (std::string copy = Settings().usehotChangeJson ? GetHttpJsonPath(path) : ""; !copy.empty()) {
    Debuger::Log("读取热更json:" + std::string(path));
    return copy;
  }
  const AssetHandle asset = GetJson(path);
  return asset ? asset->text : "";
}

bool ResModule::AddResToLib(std::string_view path, AssetHandle asset, std::string_view tag) {
  // emplace leaves an existing entry as it is, with both its asset and its tag.
  const bool isNew = allResList.emplace(path, Entry{std::move(asset), std::string(tag)}).second;
  if (isNew && showLog) Console::Debug("添加资源{}", path);
  return isNew;
}

void ResModule::ReleaseByTag(std::string_view tag) {
  std::erase_if(allResList, [&](const auto& item) {
    const auto& [path, entry] = item;
    if (entry.tag == tag && showLog) Console::Debug("删除资源{}", path);
    return entry.tag == tag;
  });
}

void ResModule::Forget(std::string_view path) {
  if (const auto found = allResList.find(path); found != allResList.end()) allResList.erase(found);
}

void ResModule::AddHttpJson(std::string_view url, std::string json) { httpJson[url] = std::move(json); }

std::string ResModule::GetHttpJsonPath(std::string_view path) const {
  const std::string_view fileName = GetFileNameWithRegex(path);
  // Without this, a path that is no .json file would match any stored URL whose own name comes out
  // empty.
  if (fileName.empty()) return {};
  for (const auto& [url, json] : httpJson) {
    // Folders play no part: tables with the same file name in different folders share the first
    // copy found.
    if (GetFileNameWithRegex(url) == fileName) return json;
  }
  return {};
}

std::string_view ResModule::GetFileNameWithRegex(std::string_view url) {
  // "host/a/Item.json?v=2" gives "Item.json", while a bare "Item.json" without a slash gives
  // nothing. The result is a view into the argument and must not outlive it.
  const std::string_view path = url.substr(0, url.find('?'));
  const std::size_t slash = path.rfind('/');
  return slash != path.npos && path.ends_with(".json") ? path.substr(slash + 1) : "";
}
