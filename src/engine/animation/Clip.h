// Keyframe clips, from content/clips. The same kind moves a figure's parts and plain nodes. See docs/scenes.md.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/CompiledLibrary.h"
#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

struct Blend;

/// What clips do to one part or node: places and angles are added, scales multiplied, and the colour is replaced.
struct Pose {
  enum Channel { kX, kY, kZ, kPitch, kYaw, kAngle, kScaleX, kScaleY, kRed, kGreen, kBlue, kAlpha, kChannelCount };

  static Pose AtRest(Color color) { return {{0, 0, 0, 0, 0, 0, 1, 1, color.r, color.g, color.b, color.a}}; }
  Color Tint() const { return {values[kRed], values[kGreen], values[kBlue], values[kAlpha]}; }

  std::array<float, kChannelCount> values;
};

struct Curve {
  struct Key {
    float share;  // Of the clip's length.
    float value;
  };

  int target = 0;
  Pose::Channel channel = Pose::kX;
  Ease ease = Ease::SineInOut;
  std::vector<Key> keys;

  float At(float share) const;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Curve> curves;
};

class ClipSet {
 public:
  static CompiledLibrary<ClipSet>& Library();
  static ClipSet Compile(const json::Value& definition);

  std::shared_ptr<const Clip> Find(std::string_view name) const;
  /// Empty if the set is.
  const std::string& FirstName() const { return firstName; }
  /// The parts or paths that curves move, by their target number. The whole figure or the node itself is "".
  const std::vector<std::string>& Targets() const { return targets; }

 private:
  Clip CompileClip(const std::string& name, const json::Value& definition);
  void AddCurves(Clip& clip, std::string_view key, const json::Value& keys, Ease ease);
  int TargetNumber(std::string_view name);

  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
  std::string firstName;
  std::vector<std::string> targets;
};

/// Adds how far a blend's clips take each target from its rest. Both lists go by target number.
void AddToPoses(const Blend& blend, std::span<const Pose> rest, std::span<Pose> poses);
