/*
 * Moves pictures from a start to an end position as coroutines. Each Fly works out a duration from
 * distance and speed, places its object anew at every step of During, and calls Reach on arrival.
 * Kinds with particles then keep their routine running until these are done. A flight that reads
 * the end position from the record inside its step follows a moving target, while one that copies
 * it beforehand does not. The record is held by reference and must outlive the routine.
 */
#include "ui/flying/flying_icons.h"

#include "engine/draw/particle_system.h"
#include "engine/draw/trail_renderer.h"
#include "engine/object/time.h"
#include "frame/util/random_utils.h"

namespace kivo {
namespace {

float Distance(const FlyingObjectData& data) { return glm::distance(data.StartCanvasPosition, data.EndCanvasPosition); }

void Turn(Object& object, float degreesPerSecond) {
  // The remainder keeps the angle from growing without limit: 350 plus 20 becomes 10.
  object.SetLocalRotation(std::fmod(object.LocalRotation() + degreesPerSecond * Time::Delta(), 360.f));
}

// Beside the middle of the way, at a random distance on a random side.
Vec2 RandomBow(Vec2 start, Vec2 end) {
  const Vec2 way = end - start;
  // A quarter turn of the way, to either side. From (0, 0) to (100, 0) with a draw of 200, the
  // result is (50, 200) or (50, -200).
  const Vec2 normal = Vec2(-way.y, way.x) * static_cast<float>(RandomUtils::Sign());
  // Equal start and end have no direction, and normalising a zero vector would give NaN; the bow
  // then collapses to that point.
  const Vec2 direction = glm::length(normal) > 1e-5f ? glm::normalize(normal) : Vec2(0);
  return (start + end) / 2.f + direction * static_cast<float>(EngineRandom().Range(100, 300));
}

}  // namespace

void DefaultFlyingObject::Describe(Class<DefaultFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("speed", &DefaultFlyingObject::speed_);
  c.Field("easeType", &DefaultFlyingObject::easeType_);
}

Routine DefaultFlyingObject::Fly(FlyingObjectData& data) {
  // The duration is fixed here: 400 units at speed 800 take half a second, even if the target
  // moves meanwhile.
  co_await During(Distance(data) / speed_, [&](float t) {
    const float progress = Easing::Ease(easeType_, t);
    // Unclamped, so that an easing that leaves the range 0 to 1 can overshoot.
    Owner().SetLocalPosition(LerpUnclamped(data.StartCanvasPosition, data.EndCanvasPosition, progress));
  });
  Reach();
}

void BezierFlyingObject::Describe(Class<BezierFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("image", &BezierFlyingObject::image_);
  c.Field("speed", &BezierFlyingObject::speed_);
  c.Field("easeType", &BezierFlyingObject::easeType_);
  c.Field("particleSystems", &BezierFlyingObject::particleSystems_);
}

Routine BezierFlyingObject::Fly(FlyingObjectData& data) {
  if (image_) image_->SetEnabled(true);
  const Vec2 control = DipBelow(data.StartCanvasPosition, 1);
  co_await During(Distance(data) / speed_, [&](float t) {
    PlaceOnCurve(Easing::Ease(easeType_, t), data.StartCanvasPosition, control, data.EndCanvasPosition);
  });
  // Only the picture goes; the object stays, so that its particles can finish.
  if (image_) image_->SetEnabled(false);
  Reach();
  co_await WaitForParticles(particleSystems_);
}

void CurvedFlyingObject::Describe(Class<CurvedFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("images", &CurvedFlyingObject::images_);
  c.Field("startingScale", &CurvedFlyingObject::startingScale_);
  c.Field("endingScale", &CurvedFlyingObject::endingScale_);
  c.Field("easeType", &CurvedFlyingObject::easeType_);
  c.Field("flySpeed", &CurvedFlyingObject::flySpeed_);
  c.Field("rotateSpeed", &CurvedFlyingObject::rotateSpeed_);
  c.Field("particleSystems", &CurvedFlyingObject::particleSystems_);
  c.Field("midPointOffset", &CurvedFlyingObject::midPointOffset_);
  c.Field("rotateTarget", &CurvedFlyingObject::rotateTarget_);
  c.Field("shadow", &CurvedFlyingObject::shadow_);
}

Routine CurvedFlyingObject::Fly(FlyingObjectData& data) {
  const Vec2 start = data.StartCanvasPosition;
  ShowImages(true);
  co_await Seconds(0.1f);

  // Read after the pause, so a target that moved during it is still met; from here on the end is
  // fixed.
  const Vec2 end = data.EndCanvasPosition;
  // The middle of the way, shifted left: from (0, 0) to (200, 400) with the default offset of 250,
  // the control point is (-150, 200).
  const Vec2 control = (start + end) / 2.f - Vec2(midPointOffset_, 0);
  co_await During(glm::distance(start, end) / flySpeed_, [&](float t) {
    const float progress = Easing::Ease(easeType_, t);
    PlaceOnCurve(progress, start, control, end);
    Owner().SetLocalScale(LerpUnclamped(startingScale_, endingScale_, progress));
    Spin(progress);
    // Gets the plain time fraction, not the eased progress.
    CheckXPercent(data, t);
  });

  Owner().SetLocalScale(endingScale_);
  Reach();
  Owner().SetLocalPosition(end);
  ShowImages(false);
  co_await WaitForParticles(particleSystems_);
}

void CurvedFlyingObject::Spin(float progress) {
  Turn(*rotateTarget_, rotateSpeed_);
  if (!shadow_) return;
  // 0 at both ends and 1 at half progress, so the shadow drifts out to (40, -60) and returns
  // beneath the picture.
  const float height = std::sin(kPi * progress);
  shadow_->SetLocalRotation(rotateTarget_->LocalRotation());
  shadow_->SetLocalPosition(Vec2(40, -60) * height);
}

void CurvedFlyingObject::ShowImages(bool shown) {
  for (const Ref<Visual>& image : images_) image->SetEnabled(shown);
}

void StarFlyingObject::Describe(Class<StarFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("starImage", &StarFlyingObject::starImage_);
  c.Field("maxScale", &StarFlyingObject::maxScale_);
  c.Field("scaleUpDuration", &StarFlyingObject::scaleUpDuration_);
  c.Field("flySpeed", &StarFlyingObject::flySpeed_);
  c.Field("rotateSpeed", &StarFlyingObject::rotateSpeed_);
  c.Field("particleSystems", &StarFlyingObject::particleSystems_);
  c.Field("maxDuration", &StarFlyingObject::maxDuration_);
  c.Field("finalScale", &StarFlyingObject::finalScale_);
}

Routine StarFlyingObject::Fly(FlyingObjectData& data) {
  const Vec2 start = data.StartCanvasPosition;
  starImage_->SetEnabled(true);
  co_await ScaleUp();

  // Read once the star has sprung up, and fixed for the flight.
  const Vec2 end = data.EndCanvasPosition;
  // Lies beyond the end on the x axis: from x = 0 to 100 it is 50 + 120 = 170. A flight to the
  // left is mirrored.
  const Vec2 control = (start + end) / 2.f + Vec2(1.2f * (end.x - start.x), 0);
  // Long ways are flown faster: 2000 units at 800 would take 2.5 seconds, but the default maximum
  // cuts that to 1.
  const float duration = std::min(glm::distance(start, end) / flySpeed_, maxDuration_);
  co_await During(duration, [&](float t) {
    PlaceOnCurve(Easing::Ease(EaseType::QuadIn, t), start, control, end);
    Turn(Owner(), rotateSpeed_);
    // Only the x part of maxScale_ is used, so the scale is uniform from the first step of the
    // flight.
    Owner().SetLocalScale(Easing::BounceIn(maxScale_.x, finalScale_, t));
    // Looks one frame ahead: at t = 0.5, a frame of 0.02 s in a flight of 1 s passes 0.52.
    CheckXPercent(data, t + Time::Delta() / duration);
  });

  Reach();
  starImage_->SetEnabled(false);
  co_await WaitForParticles(particleSystems_);
}

Routine StarFlyingObject::ScaleUp() {
  const float duration = scaleUpDuration_ - 0.2f;  // the spring's last wobbles are too small to wait for
  co_await During(duration, [&](float t) {
    // Plays the spring at its full-length pace and cuts it short: with a setting of 1 it stops at
    // 0.8 of the curve, and the line after the loop snaps to the full scale.
    Owner().SetLocalScale(maxScale_ * Easing::Ease(EaseType::ElasticOut, t * duration / scaleUpDuration_));
  });
  Owner().SetLocalScale(maxScale_);
}

void RemainingMoveFlyingObject::Describe(Class<RemainingMoveFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("speed", &RemainingMoveFlyingObject::speed_);
  c.Field("easeType", &RemainingMoveFlyingObject::easeType_);
  c.Field("trail", &RemainingMoveFlyingObject::trail_);
  c.Field("hitParticle", &RemainingMoveFlyingObject::hitParticle_);
  c.Field("particleSystems", &RemainingMoveFlyingObject::particleSystems_);
}

Routine RemainingMoveFlyingObject::Fly(FlyingObjectData& data) {
  hitParticle_->SetActive(false);
  const float duration = Distance(data) / speed_;
  // Drawn once per flight, since a new draw at every step would make the path jump.
  const Vec2 control = RandomBow(data.StartCanvasPosition, data.EndCanvasPosition);
  co_await During(duration, [&](float t) {
    PlaceOnCurve(Easing::Ease(easeType_, t), data.StartCanvasPosition, control, data.EndCanvasPosition);
    CheckXPercent(data, t + Time::Delta() / duration);
  });

  Reach();
  // The burst starts on arrival and is switched off only after the trail has run out and the
  // particles are done.
  hitParticle_->SetActive(true);
  while (trail_->PointCount() > 0) co_await NextFrame();
  co_await WaitForParticles(particleSystems_);
  hitParticle_->SetActive(false);
}

}  // namespace kivo
