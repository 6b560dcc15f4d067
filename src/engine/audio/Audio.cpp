/*
 * Plays effects and one music stream through SDL_mixer. A shared record names the voice that holds
 * each channel and the stream, and a voice touches them only while it is still named there, since
 * a finished channel passes to the next sound. Play and PlayMusic first stop what the voice had.
 * Without an open device no mixer call is made, and the voice's own state and the music's owner
 * answer for what would be playing.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "engine/core/MutedStandardError.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 48;
constexpr int kForever = -1;

/// Who may control each channel and the music stream: the mixer hands a finished channel to the next sound.
struct Mixer {
  bool isOpen = false;
  // Plain pointers: a voice cannot be copied, and its destructor calls Stop, which takes it out of
  // here.
  std::array<const Voice*, kChannelCount> channelOwners{};
  const Voice* musicOwner = nullptr;
  Mix_Music* music = nullptr;
} mixer;

// SDL_mixer counts volume in whole steps up to 128, so 0.5 gives 64.
int MixerVolume(float volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }

void EndMusic() {
  if (mixer.music) Mix_FreeMusic(std::exchange(mixer.music, nullptr));
  mixer.musicOwner = nullptr;
}

void WarnUnreadable(const SoundClip& clip) {
  Console::Warning("Cannot play {}: {}", clip.File().string(), Mix_GetError());
}

bool OpenDevice() {
  const MutedStandardError muted;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
}

}  // namespace

bool audio::Open() {
  if (mixer.isOpen) return true;
  if (!OpenDevice()) {
    Console::Warning("No sound device ({}); playing in silence.", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannelCount);
  mixer.isOpen = true;
  return true;
}

void audio::Close() {
  if (!mixer.isOpen) return;
  EndMusic();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Forgets the owners too, so voices that outlive the device hold nothing and their Stop makes no
  // call to halt a channel.
  mixer = {};
}

Mix_Chunk* SoundClip::Samples() const {
  if (samples || unreadable) return samples.get();
  if (Mix_Chunk* decoded = Mix_LoadWAV(file.c_str())) {
    samples.reset(decoded, Mix_FreeChunk);
  } else {
    // Remembered, so that later plays neither try the file again nor repeat the warning.
    unreadable = true;
    WarnUnreadable(*this);
  }
  return samples.get();
}

void Voice::Play(const SoundClip& clip, bool loop) {
  Stop();
  if (!mixer.isOpen) {
    loopsInSilence = loop;
    return;
  }

  channel = Mix_GroupAvailable(-1);
  // After an unreadable clip the channel number stays set, but no owner is recorded, so HasChannel
  // is false.
  if (channel < 0 || !clip.Samples()) return;
  samples = clip.samples;
  mixer.channelOwners.at(channel) = this;
  // A channel keeps the volume of its last sound, so it is set before the new one starts.
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, samples.get(), loop ? kForever : 0);
}

void Voice::PlayMusic(const SoundClip& clip) {
  Stop();
  EndMusic();
  // Set even without a device, so that music counts as playing in silence. This is why HasMusic
  // alone does not prove that the mixer is open.
  mixer.musicOwner = this;
  if (!mixer.isOpen) return;

  // By its kind, not by its extension: every clip is WAV data.
  mixer.music = Mix_LoadMUSType_RW(SDL_RWFromFile(clip.File().c_str(), "rb"), MUS_WAV, SDL_TRUE);
  if (!mixer.music) {
    mixer.musicOwner = nullptr;
    return WarnUnreadable(clip);
  }
  Mix_VolumeMusic(MixerVolume(volume));
  Mix_PlayMusic(mixer.music, kForever);
}

void Voice::Stop() {
  if (HasMusic()) EndMusic();
  if (HasChannel()) {
    Mix_HaltChannel(channel);
    mixer.channelOwners.at(channel) = nullptr;
  }
  samples.reset();
  channel = -1;
  loopsInSilence = false;
  isPaused = false;
}

void Voice::SetPaused(bool paused) {
  isPaused = paused;
  // Needs no check for an open device: channels get owners only while it is open, and Close clears
  // them.
  if (HasChannel()) paused ? Mix_Pause(channel) : Mix_Resume(channel);
  if (HasMusic() && mixer.isOpen) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Voice::IsPlaying() const {
  // A voice still owns its channel after the sound has ended, so the mixer is asked as well. It
  // counts a paused channel as playing, hence the separate flag.
  return !isPaused && (loopsInSilence || HasMusic() || (HasChannel() && Mix_Playing(channel)));
}

void Voice::SetVolume(float newVolume) {
  newVolume = std::clamp(newVolume, 0.0f, 1.0f);
  if (newVolume == volume) return;
  volume = newVolume;
  if (HasChannel()) Mix_Volume(channel, MixerVolume(volume));
  if (HasMusic() && mixer.isOpen) Mix_VolumeMusic(MixerVolume(volume));
}

bool Voice::HasChannel() const { return channel >= 0 && mixer.channelOwners.at(channel) == this; }

bool Voice::HasMusic() const { return mixer.musicOwner == this; }
