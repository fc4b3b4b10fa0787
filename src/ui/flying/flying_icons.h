// The kinds that fly a fixed picture, and so take a plain record. Speeds are canvas units or degrees a second.
#pragma once

#include "engine/motion/easing.h"
#include "ui/flying/flying_object.h"

namespace kivo {

class TrailRenderer;
class Visual;

// In a straight line. It follows a moving target.
class DefaultFlyingObject final : public FlyingObject<FlyingObjectData> {
 public:
  static void Describe(Class<DefaultFlyingObject>& c);

 private:
  Routine Fly(FlyingObjectData& data) override;

  float speed_ = 800;
  EaseType easeType_ = EaseType::Lerp;
};

// Dips and swoops like a coin. It follows a moving target.
class BezierFlyingObject final : public FlyingObject<FlyingObjectData> {
 public:
  static void Describe(Class<BezierFlyingObject>& c);

 private:
  Routine Fly(FlyingObjectData& data) override;

  Ref<Visual> image_;  // optional
  float speed_ = 800;
  EaseType easeType_ = EaseType::QuartInOut;
  ParticleSystems particleSystems_;
};

// Hangs for a moment, then bows out to the left while it spins and changes size.
class CurvedFlyingObject final : public FlyingObject<FlyingObjectData> {
 public:
  static void Describe(Class<CurvedFlyingObject>& c);

 private:
  Routine Fly(FlyingObjectData& data) override;
  void Spin(float progress);
  void ShowImages(bool shown);

  std::vector<Ref<Visual>> images_;
  Vec2 startingScale_{1, 1};
  Vec2 endingScale_{1, 1};
  EaseType easeType_ = EaseType::QuadIn;
  float flySpeed_ = 800;
  float rotateSpeed_ = 0;
  ParticleSystems particleSystems_;
  float midPointOffset_ = 250;
  Ref<Object> rotateTarget_;
  Ref<Object> shadow_;  // optional
};

// Springs up in place, then overshoots sideways and curls back onto its target.
class StarFlyingObject final : public FlyingObject<FlyingObjectData> {
 public:
  static void Describe(Class<StarFlyingObject>& c);

 private:
  Routine Fly(FlyingObjectData& data) override;
  Routine ScaleUp();

  Ref<Visual> starImage_;
  Vec2 maxScale_{1, 1};
  float scaleUpDuration_ = 0;
  float flySpeed_ = 800;
  float rotateSpeed_ = 0;
  ParticleSystems particleSystems_;
  float maxDuration_ = 1;
  float finalScale_ = 1;
};

// A streak that bows to a random side and bursts where it hits. It follows a moving target.
class RemainingMoveFlyingObject final : public FlyingObject<FlyingObjectData> {
 public:
  static void Describe(Class<RemainingMoveFlyingObject>& c);

 private:
  Routine Fly(FlyingObjectData& data) override;

  float speed_ = 800;
  EaseType easeType_ = EaseType::Lerp;
  Ref<TrailRenderer> trail_;
  Ref<Object> hitParticle_;
  ParticleSystems particleSystems_;
};

}  // namespace kivo
