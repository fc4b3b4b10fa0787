/*
 * Flies items whose look comes from their record: currency that scatters before it travels, and
 * plants and boards that are tossed in an arc. The currency flight runs its delay, spread and
 * curve in sequence, with the fade alongside. The other two set up their picture and hand over to
 * the shared Toss, which moves, swells and reports arrival. Records are held by reference
 * throughout a flight.
 */
#include "ui/flying/flying_items.h"

#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/object/random.h"
#include "engine/text/text.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/view/sprite_loader.h"
#include "ui/preview/object_preview.h"

namespace kivo {
namespace {

constexpr float kTossReach = 150;
constexpr float kTossSwell = 1.5f;

}  // namespace

void CurrencyFlyingObject::Describe(Class<CurrencyFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("canvasGroup", &CurrencyFlyingObject::canvasGroup_);
  c.Field("fadeInDuration", &CurrencyFlyingObject::fadeInDuration_);
  c.Field("spreadRadius", &CurrencyFlyingObject::spreadRadius_);
  c.Field("spreadSpeed", &CurrencyFlyingObject::spreadSpeed_);
  c.Field("minDelay", &CurrencyFlyingObject::minDelay_);
  c.Field("maxDelay", &CurrencyFlyingObject::maxDelay_);
  c.Field("speed", &CurrencyFlyingObject::speed_);
  c.Field("easeType", &CurrencyFlyingObject::easeType_);
}

Routine CurrencyFlyingObject::Fly(CurrencyFlyingObjectData& data) {
  Owner().SetLocalScale(data.scale);
  // Keeps the picture invisible during the random delay.
  canvasGroup_->SetAlpha(0);
  co_await Seconds(EngineRandom().Range(minDelay_, maxDelay_));
  // Started but not awaited, so that the fade overlaps the spreading.
  StartRoutine(FadeIn());

  // A random point no farther than spreadRadius_ from the start; the curve begins there.
  const Vec2 spread = data.StartCanvasPosition + spreadRadius_ * EngineRandom().InsideUnitCircle();
  co_await During(glm::distance(data.StartCanvasPosition, spread) / spreadSpeed_,
                  [&](float t) { Owner().SetLocalPosition(Lerp(data.StartCanvasPosition, spread, t)); });

  const Vec2 control = DipBelow(spread, data.scale);
  co_await During(glm::distance(spread, data.EndCanvasPosition) / speed_,
                  [&](float t) { PlaceOnCurve(Easing::Ease(easeType_, t), spread, control, data.EndCanvasPosition); });
  Reach();
}

Routine CurrencyFlyingObject::FadeIn() {
  co_await During(fadeInDuration_, [this](float t) { canvasGroup_->SetAlpha(t); });
  canvasGroup_->SetAlpha(1);
}

// The base depends on T, so its members are reached through "this->".
template <class T>
Routine TossedFlyingObject<T>::Toss(const FlyingObjectData& data, float speed, bool downwards) {
  const Vec2 start = data.StartCanvasPosition;
  const Vec2 end = data.EndCanvasPosition;
  // From (0, 0) a downward toss bends through (150, -150) and an upward one through (150, 150),
  // wherever the end lies.
  const Vec2 control = start + Vec2(kTossReach, downwards ? -kTossReach : kTossReach);
  // A speed of 0 or less selects the object's own speed_; maxDuration_ caps the result either way.
  const float duration = std::min(maxDuration_, glm::distance(start, end) / (speed > 0 ? speed : speed_));
  co_await this->During(duration, [&](float t) {
    const float progress = Easing::Ease(easeType_, t);
    this->PlaceOnCurve(progress, start, control, end);
    // Swells from 1 to 2.5 at half progress and back to 1.
    this->Owner().SetLocalScale(1 + kTossSwell * std::sin(kPi * progress));
  });
  this->Reach();
}

void PlantFlyingObject::Describe(Class<PlantFlyingObject>& c) {
  c.Base<TossedFlyingObject>();
  c.Field("image", &PlantFlyingObject::image_);
  c.Field("amountText", &PlantFlyingObject::amountText_);
}

Routine PlantFlyingObject::Fly(PlantFlyingObjectData& data) {
  // Single items show no count, while 3 shows "x3".
  amountText_->SetText(data.amount < 2 ? "" : fmt::format("x{}", data.amount));
  image_->SetSprite(SpriteLoader::GetSprite(ConfigManager::GetConfig(data.objectId)->info().image));
  image_->SetKeepAspect(true);
  // Fly is no coroutine itself: text and sprite are set as soon as it is called, and the caller
  // gets Toss's routine.
  return Toss(data, static_cast<float>(data.speed), data.isDown);
}

void BoardFlyingObject::Describe(Class<BoardFlyingObject>& c) {
  c.Base<TossedFlyingObject>();
  c.Field("objectPreview", &BoardFlyingObject::objectPreview_);
}

Routine BoardFlyingObject::Fly(BoardFlyingObjectData& data) {
  objectPreview_->SetObjectID(data.objectId);
  // Passing 0 picks speed_, and false makes the toss go upwards.
  return Toss(data, 0, false);
}

}  // namespace kivo
