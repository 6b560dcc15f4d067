// Plays keyframe clips on its node and the nodes under it. See docs/scenes.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/scene/Behaviour.h"

class ClipSet;
struct Pose;

class ClipPlayer : public Behaviour {
 public:
  ClipPlayer();
  ~ClipPlayer() override;

  float speed = 1;
  /// Plays its default clip each time it is enabled.
  bool autoPlay = false;

  /// Starts a clip from its beginning; without a name, the default one. The clip says whether it loops.
  /// An unknown clip logs an error and changes nothing.
  void Play(std::string_view clip = {});
  /// The same, blending from what plays now over a share of the new clip's length.
  void CrossFade(std::string_view clip, float shareOfLength);
  /// Leaves the nodes as they are.
  void Stop();
  /// Without a name, whether any clip is.
  bool IsPlaying(std::string_view clip = {}) const;
  bool HasClip(std::string_view clip) const;

  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;

 private:
  struct Target;

  void OnEnable() override;
  void OnUpdate() override;
  void Bind();
  void MoveNodes();

  std::shared_ptr<const ClipSet> clips;
  std::string defaultClip;
  Blend blend;
  std::vector<Pose> restPoses;
  std::vector<Target> targets;  // By the clip set's target number; empty until the first clip plays.
};
