// The kinds that carry what the player has gained: coins, harvested plants, and birds or goods won as rewards.
// Speeds are canvas units a second.
#pragma once

#include "engine/motion/easing.h"
#include "ui/flying/flying_object.h"

namespace kivo {

class CanvasGroup;
class Image;
class ObjectPreview;
class Text;

// A coin pops out of its burst after a random delay, dips, and swoops up to its counter. It follows a moving target.
class CurrencyFlyingObject final : public FlyingObject<CurrencyFlyingObjectData> {
 public:
  static void Describe(Class<CurrencyFlyingObject>& c);

 private:
  Routine Fly(CurrencyFlyingObjectData& data) override;
  Routine FadeIn();

  Ref<CanvasGroup> canvasGroup_;
  float fadeInDuration_ = 0.1f;
  float spreadRadius_ = 10;
  float spreadSpeed_ = 10;
  float minDelay_ = 0;
  float maxDelay_ = 0.5f;
  float speed_ = 800;
  EaseType easeType_ = EaseType::QuartInOut;
};

// A toss to the side, swelling half way as if it came close to the eye.
template <class T>
class TossedFlyingObject : public FlyingObject<T> {
 public:
  static void Describe(Class<TossedFlyingObject>& c) {
    c.template Base<FlyingObjectBase>();
    c.Field("speed", &TossedFlyingObject::speed_);
    c.Field("maxDuration", &TossedFlyingObject::maxDuration_);
    c.Field("easeType", &TossedFlyingObject::easeType_);
  }

 protected:
  // Flies at the template's speed unless `speed` is above 0, and reaches.
  Routine Toss(const FlyingObjectData& data, float speed, bool downwards);

 private:
  float speed_ = 800;
  float maxDuration_ = 1;
  EaseType easeType_ = EaseType::Lerp;
};

class PlantFlyingObject final : public TossedFlyingObject<PlantFlyingObjectData> {
 public:
  static void Describe(Class<PlantFlyingObject>& c);

 private:
  Routine Fly(PlantFlyingObjectData& data) override;

  Ref<Image> image_;
  Ref<Text> amountText_;
};

class BoardFlyingObject final : public TossedFlyingObject<BoardFlyingObjectData> {
 public:
  static void Describe(Class<BoardFlyingObject>& c);

 private:
  Routine Fly(BoardFlyingObjectData& data) override;

  Ref<ObjectPreview> objectPreview_;
};

}  // namespace kivo
