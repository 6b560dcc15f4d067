// Plays a clip, muted and looping, into a texture. The decoding libraries are loaded with the first clip.
#pragma once

#include <functional>
#include <memory>
#include <string>

class Texture;

class VideoPlayer {
 public:
  /// Frames are scaled to the size of `target`, a Texture::Target.
  explicit VideoPlayer(std::shared_ptr<Texture> target);
  ~VideoPlayer();

  /// Stops, then opens a file path or a file, http or https address off the main thread.
  /// A later Update makes IsPrepared true or calls onError.
  void Prepare(std::string address);
  const std::string& Address() const { return address; }
  bool IsPrepared() const;

  void Play();
  bool IsPlaying() const { return playing; }
  /// Closes the clip, forgets its address and clears the texture.
  void Stop();

  /// The owner calls this once a frame, with real seconds.
  void Update(float seconds);

  std::function<void(const std::string& message)> onError;

 private:
  struct Clip;

  std::shared_ptr<Texture> target;
  std::string address;
  std::unique_ptr<Clip> clip;
  bool playing = false;
};
