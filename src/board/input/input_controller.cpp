/*
 * Follows the finger that came down first and writes an input entity, with its last and present
 * screen positions, for each of its events. The id held from OnFingerDown until EndTouch decides
 * which events count.
 */
#include "board/input/input_controller.h"

#include "core/singleton.h"
#include "engine/input/input.h"
#include "entities/contexts.h"

namespace kivo {
namespace {

InputEntity& CreateInputEntity(const Finger& finger) {
  InputEntity& sample = InputCtx().CreateEntity();
  sample.AddInputData(finger.lastScreenPosition, finger.screenPosition);
  return sample;
}

}  // namespace

void InputController::OnEnable() {
  Input& input = Singleton<Input>();
  input.fingerDown.Connect(this, &InputController::OnFingerDown);
  input.fingerUpdate.Connect(this, &InputController::OnFingerUpdate);
  input.fingerUp.Connect(this, &InputController::OnFingerUp);
}

void InputController::OnDisable() {
  Input& input = Singleton<Input>();
  for (auto* signal : {&input.fingerDown, &input.fingerUpdate, &input.fingerUp}) signal->Disconnect(*this);
}

void InputController::OnFingerDown(const Finger& finger) {
  if (currentFinger_) return;
  currentFinger_ = finger.id;
  CreateInputEntity(finger).setInputDown(true);
}

void InputController::OnFingerUpdate(const Finger& finger) {
  // An empty optional equals no id, so once a touch has ended, moves of fingers still held are
  // dropped until a finger comes down anew.
  if (currentFinger_ == finger.id)
    CreateInputEntity(finger).setInputUpdate(true);
  else if (currentFinger_)
    EndTouch(finger);
}

void InputController::OnFingerUp(const Finger& finger) {
  if (currentFinger_ == finger.id) EndTouch(finger);
}

void InputController::EndTouch(const Finger& finger) {
  // Cleared here, so that the first finger's own release makes no second up sample.
  currentFinger_.reset();
  CreateInputEntity(finger).setInputUp(true);
}

}  // namespace kivo
