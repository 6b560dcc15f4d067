/*
 * Plays one video at a time into a texture that the loader shows through a chroma key material.
 * Both ways to change the video meet in SwitchTo, which ends the current playback and starts the
 * routine Run to prepare and play the new one. The settings keep the values that callers asked
 * for, while the material gets a bounded copy. After Dispose there is no player, and a request to
 * change the video is only logged.
 */
#include "battle/presentation/video/UIVideoManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "kernel/Debuger.h"
#include "toolkit/Loader.h"

namespace {

constexpr double kPrepareSeconds = 10;
constexpr float kLeastWidth = 0.001f;

}  // namespace

std::string UIVideoManager::ResolveWebVideoUrl(std::string_view addressableKey) {
  const std::string lowered = ToLower(addressableKey);
  // The lowered copy serves only for the tests; the address keeps its own case. A full address is
  // returned as it is, and so is an empty key, which SwitchTo reports.
  if (lowered.empty() || lowered.starts_with("http://") || lowered.starts_with("https://") ||
      lowered.starts_with("file://"))
    return std::string(addressableKey);
  if (WebVideoUrlResolver) {
    if (std::string url = WebVideoUrlResolver(addressableKey); !url.empty()) return url;
  }
  // The leading folder is dropped because the root stands in for it: with root "media",
  // "Assets/Clips/a.mp4" becomes "media/Clips/a.mp4".
  if (lowered.starts_with("assets/")) addressableKey = AfterFirst(addressableKey, '/');
  return CombineUrl(WebVideoRootUrl.empty() ? Assets::Root().string() : WebVideoRootUrl, addressableKey);
}

std::string UIVideoManager::CombineUrl(std::string_view root, std::string_view relativePath) {
  if (root.empty()) return std::string(relativePath);
  std::string head = ReplaceAll(root, "\\", "/");
  std::string tail = ReplaceAll(relativePath, "\\", "/");
  // Slashes at the joint are stripped from both sides so that exactly one is put back: "media//"
  // and "/a.mp4" give "media/a.mp4". If the root is nothing but slashes, the search finds no end
  // and the sum wraps to 0, which empties it.
  head.erase(head.find_last_not_of('/') + 1);
  tail.erase(0, tail.find_first_not_of('/'));
  return head + "/" + tail;
}

UIVideoManager::UIVideoManager(Ptr<ui::Loader> loader, int width, int height) : targetLoader(loader) {
  const std::shared_ptr<Texture> frames = Texture::Target(width, height);
  videoPlayer = std::make_unique<VideoPlayer>(frames);
  videoPlayer->onError = [this](const std::string& message) { OnVideoErrorReceived(message); };
  loader->SetPicture(Sprite::Of(frames));
  EnableChromaKey();
}

UIVideoManager::~UIVideoManager() { Dispose(); }

void UIVideoManager::Dispose() {
  // The destructor calls this too, so a second call has to do nothing.
  if (!videoPlayer) return;
  // The routine uses the player on each frame, so it must be stopped before the player is
  // released.
  StopAndReleaseCurrent();
  DisableChromaKey();
  if (targetLoader) targetLoader->SetPicture(nullptr);
  targetLoader = nullptr;
  videoPlayer = nullptr;
}

void UIVideoManager::ChangeVideo(std::string_view addressableKey, float glowIntensity, std::optional<Color> glowColor) {
  SwitchTo("ChangeVideo", addressableKey, ResolveWebVideoUrl(addressableKey), glowIntensity, glowColor);
}

void UIVideoManager::ChangeVideoByUrl(std::string_view videoUrl, float glowIntensity, std::optional<Color> glowColor) {
  SwitchTo("ChangeVideoByUrl", videoUrl, std::string(videoUrl), glowIntensity, glowColor);
}

void UIVideoManager::SwitchTo(std::string_view caller, std::string_view asked, const std::string& url,
                              float glowIntensity, std::optional<Color> glowColor) {
  Debuger::Log(fmt::format("{}: {}", caller, asked));
  if (!videoPlayer) return;
  // Asking again for the current address lets the video run on instead of starting over.
  if (!url.empty() && url == currentPlayingUrl)
    return Debuger::Log(fmt::format("{}: same url, skip reload: {}", caller, url));

  // This clears the stored address and error, so it must come before the new address is set. An
  // error left from the last video would make Run give up at once.
  StopAndReleaseCurrent();
  settings.glowIntensity = glowIntensity;
  settings.glowColor = glowColor.value_or(Color());
  ApplyChromaKeySettings();
  if (url.empty()) return Console::Error("Video url resolve failed: {}", asked);
  currentPlayingUrl = url;
  playback = StartRoutine(this, Run(url));
}

// The address is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first wait.
Routine UIVideoManager::Run(std::string url) {
  Debuger::Log("ChangeVideoByUrlInternal playbackUrl: " + url);
  videoPlayer->Prepare(url);
  const double deadline = Time::RealTime() + kPrepareSeconds;
  // Waiting ends when the player is ready, reports an error or has used up its ten seconds. Real
  // time is used, so a paused game does not stretch the limit.
  while (!videoPlayer->IsPrepared() && !lastVideoError && Time::RealTime() < deadline) {
    co_await NextFrame();
    // The player needs its updates to get ready, but no playing time passes yet.
    videoPlayer->Update(0);
  }

  if (lastVideoError) {
    Console::Error("Video prepare failed: {}, error: {}", url, *lastVideoError);
  } else if (!videoPlayer->IsPrepared()) {
    Console::Error("Video prepare timeout: {}", url);
  } else {
    // Unscaled time keeps the video at its own speed when the game is slowed or paused.
    for (videoPlayer->Play(); videoPlayer->IsPlaying(); videoPlayer->Update(Time::UnscaledDelta()))
      co_await NextFrame();
  }
}

void UIVideoManager::OnVideoErrorReceived(const std::string& message) {
  // Run watches this value while it prepares and stops waiting once it is set.
  lastVideoError = message;
  Console::Error("Video player error: {}, url: {}", message, currentPlayingUrl);
}

void UIVideoManager::StopAndReleaseCurrent() {
  playback.Stop();
  videoPlayer->Stop();
  lastVideoError.reset();
  currentPlayingUrl.clear();
}

void UIVideoManager::EnableChromaKey(const ChromaKeySettings& newSettings) {
  // Settings that are switched off are not stored; the earlier ones stay, marked as disabled.
  if (!newSettings.enabled) return DisableChromaKey();
  settings = newSettings;
  ApplyChromaKeySettings();
  if (targetLoader) targetLoader->SetMaterial(material);
}

void UIVideoManager::DisableChromaKey() {
  settings.enabled = false;
  if (targetLoader) targetLoader->SetMaterial(nullptr);
}

void UIVideoManager::UpdateChromaKey(Color keyColor, float similarity, float smoothness, float spill,
                                     float alphaInset) {
  settings.keyColor = keyColor;
  settings.similarity = similarity;
  settings.smoothness = smoothness;
  settings.spill = spill;
  settings.alphaInset = alphaInset;
  settings.enabled = true;
  // The material is changed in place, so a loader that already carries it needs no new assignment.
  ApplyChromaKeySettings();
}

void UIVideoManager::UpdateGlow(Color glowColor, float glowIntensity, float glowSize, float glowSoftness,
                                float glowThreshold, float glowSampleCount) {
  settings.glowColor = glowColor;
  settings.glowIntensity = glowIntensity;
  settings.glowSize = glowSize;
  settings.glowSoftness = glowSoftness;
  settings.glowThreshold = glowThreshold;
  settings.glowSampleCount = glowSampleCount;
  settings.enabled = true;
  ApplyChromaKeySettings();
}

void UIVideoManager::DisableGlow() {
  // Only the intensity is zeroed; colour, size and the other glow values stay for later use.
  settings.glowIntensity = 0;
  ApplyChromaKeySettings();
}

void UIVideoManager::ApplyChromaKeySettings() {
  // The limits below act on this copy, so the settings still hold what was asked for.
  ChromaKey& key = material->chromaKey.emplace(settings);
  key.similarity = std::max(key.similarity, kLeastWidth);
  // Smoothness has to stay under similarity: 0.3 and 0.5 give a smoothness of 0.299. Similarity is
  // raised first, because a value of 0 would otherwise put the upper limit below the lower one.
  key.smoothness = Clamp(key.smoothness, 0, key.similarity - kLeastWidth);
  key.spill = Clamp01(key.spill);
  key.alphaInset = std::max(key.alphaInset, 0.0f);
  key.glowIntensity = Clamp01(key.glowIntensity);
  key.glowSize = std::max(key.glowSize, 0.0f);
  key.glowSoftness = std::max(key.glowSoftness, kLeastWidth);
  key.glowThreshold = Clamp01(key.glowThreshold);
  key.glowSampleCount = std::max(key.glowSampleCount, 0.0f);
}
