// Sound output: clips, and the voices that play them. Main thread only; nothing here needs a call each frame.
#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace audio {

/// Opens the sound device. If there is none it says so once and returns false, and everything else works in silence,
/// as it does when this is never called.
bool Open();
void Close();

}  // namespace audio

/// A WAV file. It is decoded when first played as an effect; music is streamed from the file.
class SoundClip {
 public:
  explicit SoundClip(std::filesystem::path file) : file(std::move(file)) {}

  const std::filesystem::path& File() const { return file; }

 private:
  friend class Voice;

  /// Null, after one warning, if the file cannot be read.
  Mix_Chunk* Samples() const;

  std::filesystem::path file;
  mutable std::shared_ptr<Mix_Chunk> samples;
  mutable bool unreadable = false;
};

/// Plays one clip at a time, and falls silent when destroyed. In silence a loop counts as playing until it is stopped,
/// and any other sound is over at once.
class Voice {
 public:
  Voice() = default;
  ~Voice() { Stop(); }
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// Starts an effect from its beginning. It is dropped when very many are sounding already.
  void Play(const SoundClip& clip, bool loop = false);
  /// Starts a looping stream. There is one: this takes it from the voice that had it.
  void PlayMusic(const SoundClip& clip);
  void Stop();

  /// Holds the sound where it is, and goes on from there. A paused voice is not playing.
  void SetPaused(bool paused);
  bool IsPlaying() const;

  /// From 0 to 1. Applies at once, and to what is played later.
  void SetVolume(float newVolume);
  float Volume() const { return volume; }

 private:
  bool HasChannel() const;
  bool HasMusic() const;

  std::shared_ptr<Mix_Chunk> samples;  ///< Kept alive while they sound, even if the clip is released.
  int channel = -1;
  float volume = 1;
  bool loopsInSilence = false;
  bool isPaused = false;
};
