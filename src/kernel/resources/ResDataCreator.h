// A batch of assets that load together, all or nothing, and are released together under one tag.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class ResType { Object, Json, Prefab, Scence, Texture2D, AudioClip, Atlas };

/// The usual release tags. A game mode's extra packages use their own names.
namespace ResTag {
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kGame = "Game";
inline constexpr std::string_view kIcon = "Icon";
inline constexpr std::string_view kSound = "Sound";
}  // namespace ResTag

struct ResData {
  std::string path;
  ResType resType = ResType::Object;
};

class ResDataCreator {
 public:
  explicit ResDataCreator(std::string_view useTag) : creatTag(useTag) {}

  void AddObject(std::string_view path) { Add(path, ResType::Object); }
  void AddJson(std::string_view path) { Add(path, ResType::Json); }
  void AddPrefab(std::string_view path) { Add(path, ResType::Prefab); }
  void AddTexture2D(std::string_view path) { Add(path, ResType::Texture2D); }
  void AddAudioClip(std::string_view path) { Add(path, ResType::AudioClip); }
  void AddAtlas(std::string_view path) { Add(path, ResType::Atlas); }
  /// A scene batch holds only that scene, and loading it replaces the current one.
  void AddScene(std::string_view path) { resList = {{std::string(path), ResType::Scence}}; }

  bool IsSceneRes() const { return !resList.empty() && resList.front().resType == ResType::Scence; }

  std::vector<ResData> resList;
  /// URLs of table copies to download once the assets are there.
  std::vector<std::string> jsonPathList;
  std::string creatTag;

 private:
  void Add(std::string_view path, ResType type) { resList.push_back({std::string(path), type}); }
};

/// Batches that load one after another, with one progress figure.
class ResDataGroup {
 public:
  ResDataGroup& Add(ResDataCreator creator) {
    creators.push_back(std::move(creator));
    return *this;
  }

  ResDataGroup& AddTag(std::string_view tag, const std::function<void(ResDataCreator&)>& buildAction) {
    buildAction(creators.emplace_back(tag));
    return *this;
  }

  std::vector<ResDataCreator> creators;
};
