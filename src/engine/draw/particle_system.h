// Emits sprites that fly, spin, grow and fade on their own. Lengths are world units, or canvas units on a canvas.
//
//   "ParticleSystem": { "sprite": "Effects#Leaf", "burst": 8, "lifetime": [0.5, 0.8], "speed": [2, 4], "size": 0.3,
//                       "spread": 120, "gravity": [0, -9], "spin": [-200, 200], "alphaOverLife": [1, 1, 0] }
//
// Particles are left behind where they were born, and the object's scale only stretches the emitter's shape; with
// `"local": true` they move and scale with the object. Effects have random numbers of their own, so they never change
// the game's.
#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"
#include "engine/object/random.h"

namespace kivo {

enum class EmitterShape { Ellipse, Box, BoxEdge };

class ParticleSystem final : public Visual {
 public:
  static void Describe(Class<ParticleSystem>& c);

  // Starts over. The first particles appear at the end of the frame, so the object may still be placed after this.
  void Play();
  void Stop() { playing_ = false; }  // the live particles live on
  void Clear() { particles_.clear(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  bool Loops() const { return loop_; }
  float Duration() const { return duration_; }  // of one round of emission, after the delay

  Vec2 ShapeSize() const { return shapeSize_; }
  void SetShapeSize(Vec2 size) { shapeSize_ = size; }

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Paint(Painter& painter) const override;

 private:
  // Authored as a number, or as [min, max] to draw from.
  struct Range {
    static Range FromJson(const Json& json);
    float min = 0, max = 0;
  };

  // Where it is follows from how it started and how old it is.
  struct Particle {
    Vec2 start;
    Vec2 velocity;
    float age, lifetime, size, rotation, spin;
    Color color;
  };

  void Advance(float seconds);
  void Emit(int count, const Affine& emitter, Vec2 travelled);
  Affine EmitterPlacement() const;
  Vec2 PointInShape();
  Vec2 PositionOf(const Particle& particle) const;
  float Draw(const Range& range) { return random_.Range(range.min, range.max); }

  // ---- Emission
  bool playOnEnable_ = true;
  bool loop_ = false;
  bool prewarm_ = false;  // starts as if it had been running
  float delay_ = 0;
  float duration_ = 1;
  int burst_ = 0;          // at the start of each round
  float rate_ = 0;         // a second
  float ratePerUnit_ = 0;  // for each unit that the object moves
  int maxParticles_ = 200;
  EmitterShape shape_ = EmitterShape::Ellipse;
  Vec2 shapeSize_{0, 0};
  bool local_ = false;

  // ---- Each particle
  Sprite sprite_;
  std::vector<Color> colors_;  // one is picked, and multiplies the system's colour
  Range lifetime_{1, 1};
  Range speed_;
  float direction_ = 90;  // degrees from the object's x axis
  float spread_ = 360;    // the whole angle around it
  Range size_{1, 1};      // the width
  Range rotation_;
  Range spin_;
  Vec2 gravity_{0, 0};
  float drag_ = 0;                   // the speed falls by a factor of e in 1 / drag seconds
  std::vector<float> sizeOverLife_;  // factors, evenly spaced from birth to death
  std::vector<float> alphaOverLife_;

  RandomGenerator random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool burstDue_ = false;
  float time_ = 0;  // in the present round; negative during the delay
  float owed_ = 0;  // the fraction of a particle that the rates have earned
  std::optional<Vec2> lastPosition_;
};

}  // namespace kivo
