/*
 * Compiles JSON clip definitions into curves and samples them into poses. ClipSet::Compile
 * resolves each clip's inheritance and variables, then the key of each movement becomes one curve
 * per channel, aimed at a target number that the whole set shares. At play time AddToPoses samples
 * the curves of a blend and adds their weighted distance from rest. Callers therefore pass poses
 * that start as a copy of the rest poses, with an entry for each of the set's targets.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/animation/Playback.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

// One name can stand for several channels: "scale" makes two curves with the same keys, and
// "color" three that each take their own component.
std::vector<Pose::Channel> ChannelsNamed(std::string_view name) {
  static const std::map<std::string_view, std::vector<Pose::Channel>> kChannels = {
      {"x", {Pose::kX}},
      {"y", {Pose::kY}},
      {"z", {Pose::kZ}},
      {"pitch", {Pose::kPitch}},
      {"yaw", {Pose::kYaw}},
      {"angle", {Pose::kAngle}},
      {"scale", {Pose::kScaleX, Pose::kScaleY}},
      {"scaleX", {Pose::kScaleX}},
      {"scaleY", {Pose::kScaleY}},
      {"color", {Pose::kRed, Pose::kGreen, Pose::kBlue}},
      {"alpha", {Pose::kAlpha}},
  };
  const auto found = kChannels.find(name);
  if (found == kChannels.end()) throw json::Error("there is no such channel");
  return found->second;
}

Ease ReadEase(const json::Value& name, Ease fallback) {
  if (name.IsNull()) return fallback;
  const std::optional<Ease> ease = ParseEase(name.AsString());
  if (!ease) throw json::Error("there is no ease \"" + name.AsString() + "\"");
  return *ease;
}

// The range check needs red, green and blue to be neighbours in the enum. A colour is read whole
// for each of them, and AtRest puts its components at their channel indices. Alpha is a plain
// number.
float ReadKeyValue(const json::Value& value, Pose::Channel channel) {
  if (channel < Pose::kRed || channel > Pose::kBlue) return value.AsFloat();
  Color color;
  json::Read(value, color);
  return Pose::AtRest(color).values[channel];
}

/// One value that holds, a list of evenly spaced ones, or values by their share of the length.
std::vector<Curve::Key> ReadKeys(const json::Value& written, Pose::Channel channel) {
  if (!written.IsArray() && !written.IsObject()) return {{0, ReadKeyValue(written, channel)}};

  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < written.size(); ++i) {
    if (written.IsObject() && written.Keys()[i] == "ease") continue;
    // The divisor is at least 1, so a list of one value lands at 0 instead of dividing zero by
    // zero. Three values land at 0, 0.5 and 1.
    const std::optional<float> share =
        written.IsObject() ? TryParseFloat(written.Keys()[i]) : i / std::max(written.size() - 1.0f, 1.0f);
    if (!share || *share < 0 || *share > 1) throw json::Error("a key's time is a share of the length, from 0 to 1");
    keys.push_back({*share, ReadKeyValue(written.Items()[i], channel)});
  }
  if (keys.empty()) throw json::Error("a curve needs a key");
  // Curve::At searches by halves and needs the keys in order. Keys with the same share keep their
  // order, which makes a sudden jump.
  std::ranges::stable_sort(keys, {}, &Curve::Key::share);
  return keys;
}

/// Runs `read`, and adds a member's name to the path of its error.
void ReadMember(std::string_view name, const Action& read) {
  try {
    read();
  } catch (json::Error& error) {
    error.Within(name);
    throw;
  }
}

void AddPlayback(const Playback& playback, float weight, std::span<const Pose> rest, std::span<Pose> poses) {
  // CompileClip rejects lengths of 0 or less, so this division is sound for compiled clips.
  const float share = playback.ClipTime() / playback.Duration();
  for (const Curve& curve : playback.clip->curves)
    poses[curve.target].values[curve.channel] += weight * (curve.At(share) - rest[curve.target].values[curve.channel]);
}

}  // namespace

float Curve::At(float share) const {
  // Finds the first key after the share, so the first and last values hold outside the keys. There
  // must be at least one key, which ReadKeys ensures. With linear easing and keys 10 at 0 and 20
  // at 0.5, a share of 0.25 is halfway between them and gives 15.
  const auto next = std::ranges::upper_bound(keys, share, {}, &Key::share);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Eased(ease, InverseLerp(last.share, next->share, share));
}

CompiledLibrary<ClipSet>& ClipSet::Library() {
  static CompiledLibrary<ClipSet> library("clips");
  return library;
}

ClipSet ClipSet::Compile(const json::Value& definition) {
  const Variables variables(definition);
  const auto sibling = [&definition](std::string_view name) { return definition.Find(name); };

  ClipSet set;
  for (const std::string& name : definition.Keys()) {
    if (Variables::IsName(name) || definition[name].IsNull()) continue;
    // The first name that isn't a variable or null becomes the set's default for ClipPlayer.
    if (set.clips.empty()) set.firstName = name;
    ReadMember(name, [&] {
      // Inheritance is resolved before variables are filled, so what a clip takes from a sibling
      // gets its variables filled too.
      set.clips[name] = std::make_shared<Clip>(set.CompileClip(name, variables.Fill(Inherit(name, sibling))));
    });
  }
  return set;
}

Clip ClipSet::CompileClip(const std::string& name, const json::Value& definition) {
  Clip clip{name};
  json::ReadAt("length", definition["length"], clip.length, json::Unknown::Reject);
  json::ReadAt("loop", definition["loop"], clip.loop, json::Unknown::Reject);
  if (clip.length <= 0) throw json::Error("a clip's length must be above 0");

  const Ease ease = ReadEase(definition["ease"], Ease::SineInOut);
  for (const std::string& key : definition.Keys()) {
    // Every other key must name a channel, so a misspelt setting fails as an unknown channel
    // instead of being ignored.
    if (key == "length" || key == "loop" || key == "ease" || definition[key].IsNull()) continue;
    ReadMember(key, [&] { AddCurves(clip, key, definition[key], ease); });
  }
  return clip;
}

void ClipSet::AddCurves(Clip& clip, std::string_view key, const json::Value& keys, Ease ease) {
  // Splits at the last dot: "arm.hand.x" moves x of "arm.hand". Without a dot, npos + 1 wraps to
  // 0, so the whole key is the channel and the target is "".
  const size_t dot = key.rfind('.');
  const int target = TargetNumber(dot == key.npos ? "" : key.substr(0, dot));
  for (const Pose::Channel channel : ChannelsNamed(key.substr(dot + 1)))
    clip.curves.push_back({target, channel, ReadEase(keys["ease"], ease), ReadKeys(keys, channel)});
}

int ClipSet::TargetNumber(std::string_view name) {
  if (std::ranges::find(targets, name) == targets.end()) targets.emplace_back(name);
  return static_cast<int>(std::ranges::find(targets, name) - targets.begin());
}

std::shared_ptr<const Clip> ClipSet::Find(std::string_view name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : found->second;
}

// The two weights add up to 1. Halfway through a fade, with x at 10 in the present clip and 4 in
// the fading one, a rest of 0 gives 5 + 2 = 7.
void AddToPoses(const Blend& blend, std::span<const Pose> rest, std::span<Pose> poses) {
  if (blend.current) AddPlayback(*blend.current, blend.Weight(), rest, poses);
  if (blend.fading) AddPlayback(*blend.fading, 1 - blend.Weight(), rest, poses);
}
