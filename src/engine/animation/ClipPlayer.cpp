/*
 * Plays a blend of clips by writing poses into real nodes. The first clip to play binds the set's
 * targets to nodes and records how they stand. After that, each update advances the blend, builds
 * poses from rest and lets every Target write its driven channels. A channel that loses its clip
 * is put back to its recorded state once, and then belongs to the game again.
 */
#include "engine/animation/ClipPlayer.h"

#include <bitset>

#include "engine/animation/Clip.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/BehaviourFields.h"

REGISTER_BEHAVIOUR(ClipPlayer);

/// A node that clips move, and how it stood before the first of them.
struct ClipPlayer::Target {
  using Channels = std::bitset<Pose::kChannelCount>;

  Ref<Node> node;
  Vec3 position, angles, scale;
  Channels driven;      // By the clips that play now.
  Channels lastDriven;  // These go back to rest when a clip no longer drives them.

  /// Writes only what clips drive: the rest is the game's.
  void Apply(const Pose& pose) {
    // Channels of the previous write are included, so one that has just lost its clip is written
    // once more, now with its rest value.
    const Channels written = driven | lastDriven;
    lastDriven = std::exchange(driven, {});
    if (written.none() || !node) return;

    // Starts from the present angles, so axes that no clip drives keep what the game gave them.
    Vec3 turned = node->LocalAngles();
    for (int axis = 0; axis < 3; ++axis) {
      // Relies on x, y, z and pitch, yaw, angle each being consecutive in the enum. A node
      // recorded at 100 with a pose of 5 goes to 105.
      if (written[Pose::kX + axis]) node->localPosition[axis] = position[axis] + pose.values[Pose::kX + axis];
      if (written[Pose::kPitch + axis]) turned[axis] = angles[axis] + pose.values[Pose::kPitch + axis];
    }
    node->SetLocalAngles(turned);
    if (written[Pose::kScaleX]) node->localScale.x = scale.x * pose.values[Pose::kScaleX];
    if (written[Pose::kScaleY]) node->localScale.y = scale.y * pose.values[Pose::kScaleY];
    // Colour and alpha are written separately, so a clip that only recolours leaves the game's
    // alpha alone.
    if (written[Pose::kRed]) node->tint = pose.Tint().WithAlpha(node->tint.a);
    if (written[Pose::kAlpha]) node->tint.a = pose.Tint().a;
  }
};

// Defined here because the vectors need the full Target and Pose types, which the header only
// declares.
ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Play(std::string_view clip) { CrossFade(clip.empty() ? defaultClip : clip, 0); }

void ClipPlayer::CrossFade(std::string_view name, float shareOfLength) {
  if (!HasClip(name)) return Console::Error("\"{}\" has no clip \"{}\"", GetNode()->Path(), name);
  if (targets.empty()) Bind();
  const std::shared_ptr<const Clip> clip = clips->Find(name);
  // The fade is a share of the new clip: 0.25 of a clip of 2 seconds fades over 0.5 seconds.
  blend.Start({clip, clip->loop}, clip->length * shareOfLength);
  MoveNodes();
}

// Targets keep their record of driven channels, so the next clip to play still returns those it
// doesn't drive to rest.
void ClipPlayer::Stop() { blend = {}; }

bool ClipPlayer::IsPlaying(std::string_view clip) const {
  const auto& current = blend.current;
  return current && (current->loop || !current->HasRunThrough()) && (clip.empty() || current->Name() == clip);
}

bool ClipPlayer::HasClip(std::string_view clip) const { return clips && clips->Find(clip); }

void ClipPlayer::OnEnable() {
  if (autoPlay) Play();
}

void ClipPlayer::OnUpdate() {
  // A clip that doesn't loop has its end pose written in the update that passes its end. Once any
  // fade is over too, the nodes are left alone.
  if (!IsPlaying() && !blend.fading) return;
  blend.Advance(Time::Delta() * speed);
  MoveNodes();
}

void ClipPlayer::Bind() {
  // Clip sets are shared between templates, so one may name a node that is not here.
  for (const std::string& path : clips->Targets()) {
    const Ptr<Node> node = GetNode()->Find(path);
    // A missing node still takes a place in both lists, because curves index them by target
    // number.
    targets.push_back(node ? Target{node, node->localPosition, node->LocalAngles(), node->localScale} : Target{});
    restPoses.push_back(Pose::AtRest(node ? node->tint : Color()));
  }
}

void ClipPlayer::MoveNodes() {
  // Starting from rest each time keeps movement from piling up from one update to the next.
  std::vector<Pose> poses = restPoses;
  AddToPoses(blend, restPoses, poses);
  for (const std::optional<Playback>* playback : {&blend.current, &blend.fading}) {
    if (!*playback) continue;
    for (const Curve& curve : (*playback)->clip->curves) targets[curve.target].driven.set(curve.channel);
  }
  for (size_t i = 0; i < targets.size(); ++i) targets[i].Apply(poses[i]);
}

void ClipPlayer::ReadFields(json::FieldReader& reader) {
  json::Value written;
  reader("clips", written);
  if (!written.IsNull()) {
    clips = ClipSet::Library().Read(written);
    defaultClip = clips->FirstName();
  }
  // Read after the set's first clip has become the default, so a written name replaces it.
  reader("clip", defaultClip);
  reader("autoPlay", autoPlay);
  reader("speed", speed);
  if (!defaultClip.empty() && !HasClip(defaultClip)) throw json::Error("there is no clip \"" + defaultClip + "\"");
}

// Bound nodes, rest poses and the blend are not copied: the copy binds its own nodes when it first
// plays.
void ClipPlayer::CopyFields(const Behaviour& original, const NodeCopy&) {
  const auto& from = static_cast<const ClipPlayer&>(original);
  clips = from.clips;
  defaultClip = from.defaultClip;
  autoPlay = from.autoPlay;
  speed = from.speed;
}
