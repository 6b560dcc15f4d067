// Plays a silent, looping video in a screen's loader, with its green screen cut out and a glow around the rest.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class VideoPlayer;
namespace ui {
class Loader;
}

struct ChromaKeySettings : ChromaKey {
  bool enabled = true;

  static ChromaKeySettings DefaultGreenScreen() { return {}; }
};

class UIVideoManager : public Object {
 public:
  /// Maps a key to an address; an empty answer leaves it to the root.
  static inline std::function<std::string(std::string_view key)> WebVideoUrlResolver;
  /// Where keys are found; the folder of built assets if empty.
  static inline std::string WebVideoRootUrl;

  static std::string ResolveWebVideoUrl(std::string_view addressableKey);
  static std::string CombineUrl(std::string_view root, std::string_view relativePath);

  UIVideoManager(Ptr<ui::Loader> loader, int width, int height);
  ~UIVideoManager() override;

  /// Asking again for the current video changes nothing, not even the glow; also if it failed to play.
  void ChangeVideo(std::string_view addressableKey, float glowIntensity = 0, std::optional<Color> glowColor = {});
  void ChangeVideoByUrl(std::string_view videoUrl, float glowIntensity = 0, std::optional<Color> glowColor = {});

  void EnableChromaKey(const ChromaKeySettings& newSettings = ChromaKeySettings::DefaultGreenScreen());
  void DisableChromaKey();
  void UpdateChromaKey(Color keyColor, float similarity, float smoothness, float spill, float alphaInset);
  void UpdateGlow(Color glowColor, float glowIntensity, float glowSize, float glowSoftness, float glowThreshold,
                  float glowSampleCount);
  void DisableGlow();
  /// The key as it is drawn, with each value in its range.
  const ChromaKey& AppliedKey() const { return *material->chromaKey; }

  /// Empties the loader. Nothing has any effect afterwards.
  void Dispose();

 private:
  void SwitchTo(std::string_view caller, std::string_view asked, const std::string& url, float glowIntensity,
                std::optional<Color> glowColor);
  Routine Run(std::string url);
  void ApplyChromaKeySettings();
  void OnVideoErrorReceived(const std::string& message);
  void StopAndReleaseCurrent();

  Ref<ui::Loader> targetLoader;
  std::unique_ptr<VideoPlayer> videoPlayer;  ///< Null once disposed.
  std::shared_ptr<Material> material = std::make_shared<Material>();
  ChromaKeySettings settings;
  RoutineHandle playback;
  std::string currentPlayingUrl;
  std::optional<std::string> lastVideoError;
};
