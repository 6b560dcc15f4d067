/*
 * Animates and draws a rig's parts without a node for each. Every numbered track has a blend and a
 * queue of clips, which updates move on. Draw starts from the rest poses, adds the blend of each
 * track, places parts from parent to child and draws them back to front. Clips, skins and bones
 * are looked up in the rig, so it must be set first, and SetRig discards the tracks, skin and
 * bones of the old one.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Rig.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "engine/render/Batcher.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/DrawContext.h"

REGISTER_BEHAVIOUR(Skeleton);

namespace {

/// Long enough to hide the jump from one clip to the next, and too short to blunt a blow.
constexpr float kClipChangeSeconds = 0.08f;

struct PlacedPart {
  Placement placement;
  Color tint;
};

/// Rigs have y up and turn anticlockwise; placements have y down and turn clockwise.
Placement PlaceOnParent(const Rig::Part& part, float angle, const Pose& pose) {
  const auto& moved = pose.values;
  // Scales first, then turns around the part's own origin, then moves. A part at y 10 that a clip
  // raises by 5 lands at y -15.
  return Placement::Move({part.at.x + moved[Pose::kX], -part.at.y - moved[Pose::kY]}) *
         Placement::Turn(-angle - moved[Pose::kAngle]) *
         Placement::Scale(part.scale * Vec2(moved[Pose::kScaleX], moved[Pose::kScaleY]));
}

}  // namespace

void Skeleton::SetRig(std::string_view name) {
  rig = Rig::Library().Find(name);
  if (!rig) Console::Error("There is no rig \"{}\"", name);
  skin.clear();
  tracks.clear();
  // Callers may still hold bones from FindBone, so these last until the frame ends.
  for (auto& bone : std::exchange(bones, {})) FreeAtFrameEnd(std::move(bone));
}

bool Skeleton::HasClip(std::string_view clip) const { return rig && rig->clips->Find(clip); }

// Looping is up to the caller here; the clip's own loop setting is used only where it is passed
// in, as in OnCreate.
std::optional<Playback> Skeleton::Prepare(std::string_view clip, bool loop) const {
  if (HasClip(clip)) return Playback{rig->clips->Find(clip), loop};
  Console::Error("The figure of \"{}\" has no clip \"{}\"", GetNode()->Path(), clip);
  return std::nullopt;
}

Ptr<Playback> Skeleton::Play(std::string_view clip, bool loop, int track) {
  std::optional<Playback> playback = Prepare(clip, loop);
  if (!playback) return nullptr;
  tracks[track].queue.clear();
  tracks[track].blend.Start(std::move(*playback), kClipChangeSeconds);
  // This points into the track, so once a later clip starts there it tells of that one.
  return Current(track);
}

void Skeleton::Queue(std::string_view clip, bool loop, int track) {
  // An idle track plays the clip at once. A clip that has ended but is still held counts as
  // current, so the new one waits for the next Advance.
  if (!Current(track)) {
    Play(clip, loop, track);
  } else if (std::optional<Playback> playback = Prepare(clip, loop)) {
    tracks[track].queue.push_back(std::move(*playback));
  }
}

Ptr<Playback> Skeleton::Current(int track) {
  const auto found = tracks.find(track);
  return found != tracks.end() && found->second.blend.current ? &*found->second.blend.current : nullptr;
}

// Takes effect without a fade: parts that no other track moves are at rest in the next draw.
void Skeleton::ClearTrack(int track) { tracks[track] = {}; }

void Skeleton::Advance(float seconds) {
  for (auto& [number, track] : tracks) {
    track.blend.Advance(seconds);
    // A queue is only filled while a clip is current, so the blend has one here. A looping clip
    // counts as run through after its first round, so a queued clip can follow it.
    if (track.queue.empty() || !track.blend.current->HasRunThrough()) continue;
    track.blend.Start(std::move(track.queue.front()), kClipChangeSeconds);
    track.queue.erase(track.queue.begin());
  }
}

bool Skeleton::HasSkin(std::string_view name) const { return rig && rig->skins.contains(name); }

void Skeleton::SetSkin(std::string_view name) {
  if (name.empty() || HasSkin(name)) {
    skin = name;
  } else {
    Console::Error("The figure of \"{}\" has no skin \"{}\"", GetNode()->Path(), name);
  }
}

Ptr<Bone> Skeleton::FindBone(std::string_view name) {
  const int part = rig ? rig->PartNumber(name) : Rig::kNone;
  if (part == Rig::kNone) return nullptr;
  // Bones are made on demand, indexed by part number. Each starts at its part's angle, so the
  // figure doesn't change until the bone is turned.
  bones.resize(rig->parts.size());
  if (!bones[part]) {
    bones[part] = std::make_unique<Bone>();
    bones[part]->rotation = rig->parts[part].angle;
  }
  return bones[part];
}

void Skeleton::OnCreate() {
  if (!firstClip.empty()) Play(firstClip, rig->clips->Find(firstClip)->loop);
}

void Skeleton::OnUpdate() { Advance(Time::Delta() * speed); }

void Skeleton::Draw(const DrawContext& context) const {
  if (!rig) return;
  const Rig& look = rig->Wearing(skin);
  std::vector<Pose> poses = look.restPoses;
  // Tracks add up: if two of them move a part's x by 3 and 4, it moves by 7. Two that each scale
  // it to 1.5 give 2, not 2.25.
  for (const auto& [number, track] : tracks) AddToPoses(track.blend, look.restPoses, poses);

  const Paint paint = context.PaintOf(*this);
  const PlacedPart figure{context.InPixels() * Placement::Scale({flipX ? -1 : 1, 1}), paint.color};
  std::vector<PlacedPart> placed(look.parts.size());
  for (const int number : look.parentsFirst) {
    const Rig::Part& part = look.parts[number];
    const PlacedPart& parent = part.parent == Rig::kNone ? figure : placed[part.parent];
    const Pose pose =
        part.clipTarget == Rig::kNone ? Pose::AtRest(Color().WithAlpha(part.alpha)) : poses[part.clipTarget];
    // A bone replaces the part's own angle, and the clips' angle is still added to it. The list
    // may be empty or hold nulls where FindBone was not asked.
    const float angle = HasIndex(bones, number) && bones[number] ? bones[number]->rotation : part.angle;
    // The pose's colour and alpha pass down: a part at alpha 0.5 on another at 0.5 shows at 0.25.
    // The part's own colour is left for the drawing loop, so it doesn't pass on.
    placed[number] = {parent.placement * PlaceOnParent(part, angle, pose), parent.tint * pose.Tint()};
  }

  for (const int number : look.backToFront) {
    const Rig::Part& part = look.parts[number];
    // A part without a picture still serves as a parent, so it is skipped only here, after
    // placing.
    if (!part.picture || placed[number].tint.a <= 0) continue;
    Paint partPaint = paint;
    partPaint.color = placed[number].tint * part.color;
    partPaint.additive = part.additive;
    context.batcher.DrawSprite(*part.picture, placed[number].placement,
                               BoxAround(part.picture->pivot, part.picture->size), partPaint);
  }
}

void Skeleton::ReadFields(json::FieldReader& reader) {
  Visual::ReadFields(reader);
  std::string rigName;
  reader("rig", rigName);
  reader("skin", skin);
  reader("clip", firstClip);
  reader("speed", speed);
  reader("flipX", flipX);

  // The rig comes before the checks below, which look the skin and clip up in it.
  if (!rigName.empty()) rig = Rig::Library().Read(rigName);
  if (!skin.empty() && !HasSkin(skin)) throw json::Error("there is no skin \"" + skin + "\"");
  if (!firstClip.empty() && !HasClip(firstClip)) throw json::Error("there is no clip \"" + firstClip + "\"");
}

void Skeleton::CopyFields(const Behaviour& original, const NodeCopy& copy) {
  Visual::CopyFields(original, copy);
  const auto& from = static_cast<const Skeleton&>(original);
  rig = from.rig;
  skin = from.skin;
  // Needs the rig copied above. The original may have changed rigs since its fields were read, so
  // a first clip that this rig lacks is dropped.
  firstClip = HasClip(from.firstClip) ? from.firstClip : "";
  speed = from.speed;
  flipX = from.flipX;
}
