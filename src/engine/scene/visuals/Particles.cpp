/*
 * Simulates almost nothing: OnUpdate ages particles, removes the expired and lets Emit add new
 * ones. DrawParticle works out position, angle, size and colour from a particle's age and seed
 * alone. The same seed gives the same rolls on every draw, so the order in which values are rolled
 * is part of the effect's look.
 */
#include "engine/scene/visuals/Particles.h"

#include "engine/core/List.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "engine/render/Batcher.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/DrawContext.h"

REGISTER_BEHAVIOUR(Particles);

template <>
struct json::Codec<Spread> {
  static void Read(const Value& source, Spread& target, Unknown unknown) {
    // A single number sets both ends, so 3 always picks 3.
    Vec2 ends(source.IsNumber() ? source.AsFloat() : 0);
    if (!source.IsNumber()) json::Read(source, ends, unknown);
    target = {ends.x, ends.y};
  }
};

namespace {

constexpr int kMostParticles = 500;

// Shared by all Particles, so that two effects started together do not look alike.
Resettable<uint32_t> particlesBorn;

/// The same rolls for the same seed, so a particle need not store what it picked.
class ParticleDice {
 public:
  explicit ParticleDice(uint32_t seed) : state(uint64_t{seed} << 32) {}

  float Roll() {
    state += 0x9e3779b97f4a7c15;
    uint64_t mixed = (state ^ state >> 31) * 0xd6e8feb86659fd93;
    mixed = (mixed ^ mixed >> 32) * 0xd6e8feb86659fd93;
    // The top 24 bits fit a float exactly, so a roll lies from 0 up to but never at 1.
    return static_cast<float>(mixed >> 40) / (1 << 24);
  }
  float Pick(Spread spread) { return spread.At(Roll()); }

 private:
  uint64_t state;
};

template <class T>
T OverLife(const std::vector<T>& stops, float share, T fallback) {
  if (stops.empty()) return fallback;
  // With stops {1, 1, 0} and share 0.75 the position is 1.5, halfway from the second stop to the
  // third, which gives 0.5. At share 1 both neighbours are the last stop.
  const float position = share * (Count(stops) - 1);
  const int stop = Clamp(FloorToInt(position), 0, Count(stops) - 1);
  return Lerp(stops[stop], stops[std::min(stop + 1, Count(stops) - 1)], position - stop);
}

/// How many seconds' worth of its first speed a particle has covered.
float Travelled(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

}  // namespace

void Particles::Play() {
  // While it is still emitting, a second call changes nothing. Otherwise time and count restart
  // together, as Emit compares one with the other.
  if (std::exchange(emitting, true)) return;
  elapsed = 0;
  born = 0;
}

void Particles::OnEnable() {
  if (style.autoPlay) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

void Particles::OnUpdate() {
  // Ageing comes before Emit, so a new particle is first drawn at age 0.
  for (Particle& particle : alive) particle.age += Time::Delta();
  std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting) Emit(Time::Delta());
}

void Particles::Emit(float seconds) {
  elapsed += seconds;
  const float running = elapsed - style.delay;
  if (running < 0) return;

  const bool endless = style.duration <= 0;
  // The total due since the start, not this frame's share, so fractions are not lost between
  // frames. A burst of 5 at rate 10 after 0.25 seconds makes 7.
  const int due = style.burst + FloorToInt(style.rate * (endless ? running : std::min(running, style.duration)));
  const Vec3 birthplace = style.trail && born < due ? GetNode()->WorldPosition() : Vec3(0);
  while (born < due && Count() < kMostParticles) {
    const uint32_t seed = ++*particlesBorn;
    // The lifetime is stored because every update needs it. It is rolled on the inverted seed,
    // apart from the rolls made in drawing.
    alive.push_back({0, ParticleDice(~seed).Pick(style.life), seed, birthplace});
    ++born;
  }
  // Births that found no room are given up. Otherwise they would all rush in as soon as older
  // particles died.
  born = due;
  // Without a rate the burst is all there is, so emission ends on the first update after the
  // delay.
  if (style.rate <= 0 || (!endless && running >= style.duration)) emitting = false;
}

void Particles::Draw(const DrawContext& context) const {
  if (!style.picture) return;
  for (const Particle& particle : alive) DrawParticle(particle, context);
}

void Particles::DrawParticle(const Particle& particle, const DrawContext& context) const {
  Transform plane = context.transform;
  // Only the origin stays behind; the axes still follow the node as it is now.
  if (style.trail) plane.origin = context.lens.worldToView.Point(particle.birthplace);
  if (!context.lens.IsInFront(plane.origin)) return;

  // Starts over on each draw. Adding, removing or reordering a roll changes every value after it,
  // and a roll made only in some frames would make particles jump.
  ParticleDice dice(particle.seed);
  const float age = particle.age;
  const float share = InverseLerp(0, particle.lifetime, age);
  const float direction = dice.Pick(style.direction);
  float distance = dice.Pick(style.radius);
  // With drag the distance levels off: speed 3 and drag 2 never carry a particle further than 1.5
  // units.
  distance += dice.Pick(style.speed) * Travelled(age, style.drag);
  Vec2 position = style.area * Vec2{dice.Roll() - 0.5f, dice.Roll() - 0.5f};
  position += Vec2(std::cos(direction * kDegToRad), std::sin(direction * kDegToRad)) * distance;
  position.y -= style.gravity * age * age / 2;

  float angle = dice.Pick(style.angle) + (style.aligned ? direction : 0);
  angle += dice.Pick(style.spin) * age;
  const float width = dice.Pick(style.size) * OverLife(style.grow, share, 1.0f);

  Paint paint = context.PaintOf(*this);
  paint.color = paint.color * OverLife(style.colors, share, Color());
  // This roll may be skipped because it is the last one. As a roll stays below 1, the index stays
  // within the palette: 0.99 of 3 colours gives 2.
  if (!style.palette.empty())
    paint.color = paint.color * style.palette[FloorToInt(dice.Roll() * ::Count(style.palette))];
  paint.color.a *= OverLife(style.fade, share, 1.0f);

  const Sprite& picture = *style.picture;
  // Positions and angles are reckoned with y up but Place takes y down, so both are negated. The
  // scale makes the picture `width` units wide and keeps its proportions.
  const Placement placement = context.lens.Place(plane) * Placement::Move({position.x, -position.y}) *
                              Placement::Turn(-angle) * Placement::Scale(Vec2(width / picture.size.x));
  context.batcher.DrawSprite(picture, placement, BoxAround(picture.pivot, picture.size), paint);
}

void Particles::ReadFields(json::FieldReader& reader) {
  Visual::ReadFields(reader);
  style.VisitFields(reader);
}

// Only the style is copied: a clone begins without particles and emits on its own.
void Particles::CopyFields(const Behaviour& original, const NodeCopy& copy) {
  Visual::CopyFields(original, copy);
  style = static_cast<const Particles&>(original).style;
}
