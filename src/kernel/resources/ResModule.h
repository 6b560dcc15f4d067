// Loads what the game ships, and keeps it in one library by address until its tag is released.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "kernel/ModuleBase.h"
#include "kernel/resources/ResDataCreator.h"

class Routine;

class ResModule : public Module<ResModule> {
 public:
  using Progress = std::function<void(int percent)>;

  ResModule() : Module("资源管理模块") {}

  void Init() override { InitOver(); }

  /// Any callback may be empty, and none runs once `owner` is gone. What is loaded already completes inside the call;
  /// a scene never does.
  void StartLoad(Owner owner, ResDataCreator res, Action onComplete, Action onFailed, Progress onLoadChanged);
  /// Stops at the first batch that fails; those before it stay loaded.
  void StartLoad(Owner owner, ResDataGroup group, Action onComplete, Action onFailed, Progress onLoadChanged);
  /// One asset, at once. Null, with a warning the first time, if there is none.
  AssetHandle LoadOrGetSingleRes(std::string_view path, std::string_view tag);

  // Null for what is not in the library.
  AssetHandle GetObject(std::string_view path) const;
  Ptr<const Node> GetPrefab(std::string_view path) const;
  SpriteHandle GetTexture2D(std::string_view path) const;
  std::shared_ptr<const SoundClip> GetAudioClip(std::string_view path) const;
  /// Also warns if it is not there.
  AssetHandle GetJson(std::string_view path) const;
  /// A table's text: the downloaded copy in a development build, else the packaged file.
  std::string GetJsonText(std::string_view path) const;

  /// An asset keeps the tag that it was first added with. Returns whether it was new.
  bool AddResToLib(std::string_view path, AssetHandle asset, std::string_view tag);
  void ReleaseByTag(std::string_view tag);
  /// Drops one asset from the library, so that the next load of its path reads it afresh.
  void Forget(std::string_view path);

  void AddHttpJson(std::string_view url, std::string json);
  /// The downloaded text with the same file name as `path`; empty if there is none.
  std::string GetHttpJsonPath(std::string_view path) const;
  /// The last segment of a URL, before any query, if it is a .json file; else empty.
  static std::string_view GetFileNameWithRegex(std::string_view url);

  bool showLog = true;

 private:
  struct Entry {
    AssetHandle asset;
    std::string tag;
  };

  Routine LoadGroup(ResDataGroup group, Action onComplete, Action onFailed, Progress onLoadChanged);
  Routine LoadAssets(const ResDataCreator& batch, const Progress& report, bool& succeeded);
  Routine DownloadTables(const std::vector<std::string>& urls);
  std::vector<std::string> PathsToLoad(const ResDataCreator& batch) const;

  std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> allResList;
  std::unordered_set<std::string, TextHash, std::equal_to<>> reportedMissing;
  OrderedMap<std::string, std::string> httpJson;
};
