/*
 * Launches records from the pointer on the frame of a press, through the same helper and module as
 * other flying objects.
 */
#include "ui/flying/flying_object_tester.h"

#include "core/singleton.h"
#include "engine/input/input.h"
#include "engine/object/random.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {

void FlyingObjectTest::Describe(Class<FlyingObjectTest>& c) {
  c.Base<Component>();
  c.Field("assetPath", &FlyingObjectTest::assetPath_);
  c.Field("targetId", &FlyingObjectTest::targetId_);
  c.Field("amount", &FlyingObjectTest::amount_);
}

void FlyingObjectTest::OnUpdate() {
  const Input& input = Singleton<Input>();
  if (!input.PointerWentDown()) return;
  const Vec2 pointer = FlyingObjectHelper::PointerViewportPoint();

  for (int i = 0; i < amount_ && input.IsHeld(Key::F); ++i) {
    // A plain record suits only a template that accepts the base type; one that wants a derived
    // record throws at take-off, and this one then reaches without flying.
    const auto data = std::make_shared<FlyingObjectData>();
    data->assetPath = assetPath_;
    data->targetId = targetId_;
    data->startViewportPosition = pointer + 0.001f * EngineRandom().InsideUnitCircle();
    FlyingObjectHelper::Launch(data);
  }
  if (input.IsHeld(Key::T)) FlyingObjectHelper::CreateFlyingText(pointer, "Test");
}

}  // namespace kivo
