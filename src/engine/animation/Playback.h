// A clip being played.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct Clip;

struct Playback {
  std::shared_ptr<const Clip> clip;
  bool loop = false;
  float time = 0;   // Seconds since it started: runs on past the clip's end, and may be set.
  float speed = 1;  // 0 freezes it.

  const std::string& Name() const;
  float Duration() const;
  /// The moment of the clip that shows: `time` wrapped if it loops, else held at the end.
  float ClipTime() const;
  bool HasRunThrough() const { return time >= Duration(); }
};

/// The present clip, and the last one while it fades out.
struct Blend {
  std::optional<Playback> current;
  std::optional<Playback> fading;
  float fadeSeconds = 0;
  float fadeElapsed = 0;

  void Start(Playback next, float fadeOverSeconds);
  void Advance(float seconds);
  /// The share of the present clip in the pose.
  float Weight() const { return fading ? fadeElapsed / fadeSeconds : 1; }
};
