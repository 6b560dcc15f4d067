// Sparks, smoke and confetti. A particle's path follows from its birth, so one that is not drawn costs next to nothing.
// Particles draw on dice of their own and never disturb the game's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/visuals/Visual.h"

/// Each particle picks a value between the two. Written as one number or as [low, high].
struct Spread {
  float low = 0;
  float high = 0;
  float At(float share) const { return low + (high - low) * share; }
};

/// Lengths are in world units, in the node's x/y plane; angles in degrees, anticlockwise from the right.
struct ParticleStyle {
  SpriteHandle picture;
  int burst = 0;       // Born at once when it starts.
  float rate = 0;      // Born per second,
  float duration = 0;  // for this long; 0 is for ever.
  float delay = 0;
  bool autoPlay = true;  // Starts anew each time it is enabled.
  bool trail = false;    // Particles stay where they were born when the node moves on.

  Spread life{0.5f, 0.5f};
  Spread radius;    // How far along its direction a particle starts.
  Vec2 area{0, 0};  // A box around the node in which it starts.
  Spread direction{0, 360};
  Spread speed;
  float drag = 0;     // The rate at which speed dies away.
  float gravity = 0;  // Downwards.
  Spread size{1, 1};  // The width.
  Spread angle;
  Spread spin;
  bool aligned = false;  // Adds its direction to its angle.

  // Evenly spaced over a particle's life.
  std::vector<float> grow{1};
  std::vector<float> fade{1, 1, 0};
  std::vector<Color> colors;
  std::vector<Color> palette;  // Each particle picks one.

  JSON_FIELDS(picture, burst, rate, duration, delay, autoPlay, trail, life, radius, area, direction, speed, drag,
              gravity, size, angle, spin, aligned, grow, fade, colors, palette)
};

class Particles : public Visual {
 public:
  ParticleStyle style;

  /// Starts from the beginning, unless it is still giving birth.
  void Play();
  /// No more are born; those alive live on.
  void Stop() { emitting = false; }
  void Clear() { alive.clear(); }
  bool IsPlaying() const { return emitting || !alive.empty(); }
  int Count() const { return static_cast<int>(alive.size()); }

  void Draw(const DrawContext& context) const override;
  void ReadFields(json::FieldReader& reader) override;
  void CopyFields(const Behaviour& original, const NodeCopy& copy) override;

 private:
  struct Particle {
    float age;
    float lifetime;
    std::uint32_t seed;
    Vec3 birthplace;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Emit(float seconds);
  void DrawParticle(const Particle& particle, const DrawContext& context) const;

  std::vector<Particle> alive;
  bool emitting = false;
  float elapsed = 0;
  int born = 0;
};
