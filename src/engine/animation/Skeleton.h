// A cut-out figure: a rig from content/rigs, posed by clips. Its pose is worked out only when it is drawn.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/scene/visuals/Visual.h"

struct Rig;

/// A part of one figure that code may turn. Clips move it on top of this.
struct Bone : Object {
  float rotation = 0;  // Degrees, anticlockwise.
};

class Skeleton : public Visual {
 public:
  float speed = 1;
  bool flipX = false;

  /// An unknown rig logs an error and shows nothing.
  void SetRig(std::string_view name);

  /// Starts a clip from its beginning, also if it is playing already, and drops the track's queue. Higher tracks
  /// move the figure on top of lower ones. An unknown clip logs an error, changes nothing and gives null.
  Ptr<Playback> Play(std::string_view clip, bool loop, int track = 0);
  /// Plays a clip when the present one has run through once.
  void Queue(std::string_view clip, bool loop, int track = 0);
  /// What a track plays or has played to its end. Null if nothing.
  Ptr<Playback> Current(int track = 0);
  void ClearTrack(int track);
  bool HasClip(std::string_view clip) const;
  /// Moves all tracks on. The frame does this by itself.
  void Advance(float seconds);

  /// Wears a skin's pieces in place of the last one's. Empty is the rig's own; an unknown name logs an error.
  void SetSkin(std::string_view name);
  const std::string& Skin() const { return skin; }
  bool HasSkin(std::string_view name) const;

  /// Null if the rig has no such part.
  Ptr<Bone> FindBone(std::string_view name);

  void Draw(const DrawContext& context) const override;
  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;

 private:
  struct Track {
    Blend blend;
    std::vector<Playback> queue;
  };

  void OnCreate() override;
  void OnUpdate() override;
  std::optional<Playback> Prepare(std::string_view clip, bool loop) const;

  std::shared_ptr<const Rig> rig;
  std::string skin;
  std::string firstClip;
  std::map<int, Track> tracks;
  std::vector<std::unique_ptr<Bone>> bones;  // By part; null until asked for.
};
