/*
 * Simulates particles each frame and hands them to the painter as sprites. Play arms a round,
 * OnLateUpdate feeds the frame's time to Advance, and Advance ages and drops particles, then has
 * Emit add new ones while the system plays. A particle keeps only its start values and its age,
 * from which PositionOf and Paint work out the rest. An unset lastPosition_ means that Advance has
 * not run since Play, which both the prewarm and the distance rate rely on.
 */
#include "engine/draw/particle_system.h"

#include "engine/draw/canvas.h"
#include "engine/draw/painter.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

// Seconds in one prewarm step: a longest lifetime of 1.25 takes CeilToInt(12.5) = 13 steps.
constexpr float kPrewarmStep = 0.1f;

struct ParticleSeeds : RandomGenerator {};

// Linear between evenly spaced keys. With {1, 1, 0} and a fraction of 0.75, place is 1.5, halfway
// between the last two keys, which gives 0.5. At a fraction of 1 the index is already the last
// key, and the min keeps its neighbour inside the vector.
float FactorAt(const std::vector<float>& keys, float fraction) {
  if (keys.empty()) return 1;
  const float place = Clamp01(fraction) * static_cast<float>(keys.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

ParticleSystem::Range ParticleSystem::Range::FromJson(const Json& json) {
  if (json.IsNumber()) return {json.AsFloat(), json.AsFloat()};
  if (!json.IsArray() || json.Items().size() != 2) json.Expected("a number or [min, max]");
  return {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
}

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
  c.Base<Visual>();
  c.Field("playOnEnable", &ParticleSystem::playOnEnable_);
  c.Field("loop", &ParticleSystem::loop_);
  c.Field("prewarm", &ParticleSystem::prewarm_);
  c.Field("delay", &ParticleSystem::delay_);
  c.Field("duration", &ParticleSystem::duration_);
  c.Field("burst", &ParticleSystem::burst_);
  c.Field("rate", &ParticleSystem::rate_);
  c.Field("ratePerUnit", &ParticleSystem::ratePerUnit_);
  c.Field("maxParticles", &ParticleSystem::maxParticles_);
  c.Field("shape", &ParticleSystem::shape_);
  c.Field("shapeSize", &ParticleSystem::shapeSize_);
  c.Field("local", &ParticleSystem::local_);
  c.Field("sprite", &ParticleSystem::sprite_);
  c.Field("colors", &ParticleSystem::colors_);
  c.Field("lifetime", &ParticleSystem::lifetime_);
  c.Field("speed", &ParticleSystem::speed_);
  c.Field("direction", &ParticleSystem::direction_);
  c.Field("spread", &ParticleSystem::spread_);
  c.Field("size", &ParticleSystem::size_);
  c.Field("rotation", &ParticleSystem::rotation_);
  c.Field("spin", &ParticleSystem::spin_);
  c.Field("gravity", &ParticleSystem::gravity_);
  c.Field("drag", &ParticleSystem::drag_);
  c.Field("sizeOverLife", &ParticleSystem::sizeOverLife_);
  c.Field("alphaOverLife", &ParticleSystem::alphaOverLife_);
  c.Action("Play", &ParticleSystem::Play);
  c.Action("Stop", &ParticleSystem::Stop);
}

// A negative time_ counts the delay down in Advance. Particles still alive from an earlier run are
// kept.
void ParticleSystem::Play() {
  playing_ = burstDue_ = true;
  time_ = -delay_;
  owed_ = 0;
  lastPosition_.reset();
}

void ParticleSystem::OnAwake() { random_ = RandomGenerator(Singleton<ParticleSeeds>().Next()); }

void ParticleSystem::OnEnable() {
  if (playOnEnable_) Play();
}

// Stop alone would leave the live particles in place for the next time the object is enabled.
void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  if (!IsAlive()) return;
  // Advance sets lastPosition_, so this runs once for each Play. The steps use up the delay too.
  if (playing_ && prewarm_ && !lastPosition_) {
    for (int steps = CeilToInt(lifetime_.max / kPrewarmStep); steps > 0; --steps) Advance(kPrewarmStep);
  }
  Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  // Ageing and removal come before the check of playing_, so that particles still die out after
  // Stop.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!playing_) return;

  const Affine emitter = EmitterPlacement();
  // The first step after Play has no earlier position and counts as no movement. This stands
  // before the delay check, so a move made during the delay earns no particles afterwards.
  const Vec2 travelled = emitter.origin - std::exchange(lastPosition_, emitter.origin).value_or(emitter.origin);
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burstDue_, false)) Emit(burst_, emitter, {0, 0});
  // A rate of 50 over 0.03 seconds earns 1.5 particles: one is emitted now and the half is carried
  // over. The whole part is taken off even when maxParticles_ held some back, so no backlog builds
  // up.
  owed_ += rate_ * seconds + ratePerUnit_ * glm::length(travelled);
  Emit(FloorToInt(owed_), emitter, travelled);
  owed_ -= std::floor(owed_);
  if (time_ >= duration_) {
    // A new round gets its burst again but not the delay, as time_ restarts at 0.
    playing_ = burstDue_ = loop_;
    time_ = 0;
  }
}

// From the shape's space to the one that the particles live in.
Affine ParticleSystem::EmitterPlacement() const {
  // In local space the emitter never moves, so ratePerUnit_ adds nothing there.
  return local_ ? Affine() : Canvas::SpaceOf(Owner()).Inverse() * Owner().LocalToWorld();
}

// The particles are spread back along the way the emitter has just travelled.
void ParticleSystem::Emit(int count, const Affine& emitter, Vec2 travelled) {
  // With no room left the count is zero or less, and the loop, with its division by count, is
  // skipped.
  count = std::min(count, maxParticles_ - ParticleCount());
  // The velocity does not pass through the emitter's transform, so the object's rotation is added
  // here. Local particles get it from the transform in Paint.
  const float heading = direction_ + (local_ ? 0 : Owner().Rotation());
  for (int i = 0; i < count; ++i) {
    // A spread of 120 gives at most 60 degrees to either side of the heading.
    const float angle = (heading + random_.Range(-spread_, spread_) / 2) * kRadiansPerDegree;
    particles_.push_back({
        .start = emitter(PointInShape()) - travelled * (static_cast<float>(i) / static_cast<float>(count)),
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * Draw(speed_),
        .age = 0,
        .lifetime = Draw(lifetime_),
        .size = Draw(size_),
        .rotation = Draw(rotation_),
        .spin = Draw(spin_),
        .color = colors_.empty() ? Color() : colors_[random_.Range(0, static_cast<int>(colors_.size()))],
    });
  }
}

Vec2 ParticleSystem::PointInShape() {
  if (shape_ == EmitterShape::Ellipse) return random_.InsideUnitCircle() * shapeSize_ / 2.f;
  Vec2 point = {random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)};
  if (shape_ == EmitterShape::BoxEdge) {
    // Picks a pair of sides in proportion to its length. For a size of (3, 1), axis 0 comes up a
    // quarter of the time and pins x to the left or right side, which together make 2 of the
    // outline's 8 units.
    const int axis = random_.Value() * (shapeSize_.x + shapeSize_.y) < shapeSize_.y ? 0 : 1;
    point[axis] = std::copysign(0.5f, point[axis]);
  }
  return point * shapeSize_;
}

// Solved directly from the age, so the path does not depend on the frame rate. Without drag it is
// the plain parabola, kept apart because the other form divides by drag_. With a drag of 2 and no
// gravity, a speed of 4 carries a particle towards 4 / 2 = 2 units and no further.
Vec2 ParticleSystem::PositionOf(const Particle& particle) const {
  const float t = particle.age;
  if (drag_ <= 0) return particle.start + particle.velocity * t + gravity_ * (t * t / 2);
  const Vec2 terminal = gravity_ / drag_;
  return particle.start + terminal * t + (particle.velocity - terminal) * ((1 - std::exp(-drag_ * t)) / drag_);
}

void ParticleSystem::Paint(Painter& painter) const {
  if (particles_.empty()) return;
  const Affine space = local_ ? Owner().LocalToWorld() : Canvas::SpaceOf(Owner());
  // One unit wide with the sprite's proportions, so the scale below is the particle's width: a 64
  // x 32 sprite gives 1 x 0.5.
  const Rect shape = Rect::Around({0, 0}, {1, sprite_ ? sprite_.Size().y / sprite_.Size().x : 1});
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * FactorAt(sizeOverLife_, life);
    Color color = particle.color * GetColor();
    color.a *= FactorAt(alphaOverLife_, life);
    painter.SetTransform(
        space * Affine::From(PositionOf(particle), particle.rotation + particle.spin * particle.age, Vec2(size)));
    painter.Draw({sprite_, shape, color});
  }
}

}  // namespace kivo
