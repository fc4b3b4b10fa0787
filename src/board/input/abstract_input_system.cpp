/*
 * Takes the touch samples gathered since its last run and hands them by kind to virtual hooks,
 * then calls the per-frame hook. The collecting base turns a press and each move into one Collect
 * call with the raw screen point and the offset world point, while a release just clears the
 * finger flag.
 */
#include "board/input/abstract_input_system.h"

#include "engine/input/raycast.h"

namespace kivo {

void AbstractInputSystem::Initialize() {
  const auto samples = InputMatcher::AnyOf(InputMatcher::InputDown, InputMatcher::InputUpdate, InputMatcher::InputUp);
  collector_.Watch(inputContext_, samples.Filter(), GroupEvent::Added);
  OnInitialize();
}

void AbstractInputSystem::Execute() {
  if (!collector_.Empty()) {
    for (InputEntity& sample : EntityList<InputEntity>(collector_.Take())) {
      if (sample.isInputDown())
        OnDown(sample);
      else if (sample.isInputUpdate())
        OnUpdate(sample);
      else if (sample.isInputUp())
        OnUp(sample);
    }
  }
  OnExecute();
}

InputExtensions::Picked CollectingInputSystem::Touch::Pick(InputExtensions::Condition condition) const {
  return Pick(condition, ConfigCtx().inputConfig().touchRadius);
}

InputExtensions::Picked CollectingInputSystem::Touch::Pick(InputExtensions::Condition condition, float radius) const {
  const InputExtensions::Picked picked = InputExtensions::GetObjects(world, condition, radius);
  // Objects are sought at the offset world point, but the interface is tested at the raw screen
  // point, where the finger really is.
  return picked.count > 0 && IsOverInterface(screen) ? InputExtensions::Picked() : picked;
}

void CollectingInputSystem::OnDown(InputEntity& sample) {
  // Set before collecting, so that Collect already finds the finger down.
  GameCtx().ReplaceFinger(true);
  OnUpdate(sample);
}

void CollectingInputSystem::OnUpdate(InputEntity& sample) {
  const Vec2 screen = sample.inputData().screenPosition;
  Collect({screen, InputExtensions::GetWorldPositionWithOffset(*GameCtx().cameraEntity(), screen)});
}

void CollectingInputSystem::OnUp(InputEntity&) { GameCtx().ReplaceFinger(false); }

}  // namespace kivo
