/*
 * Moves and sizes the world's camera and the interface's together, and keeps lock and shake as
 * components of the camera entity. Locks are counted, so each LockCamera needs its own
 * UnlockCamera.
 */
#include "board/camera/camera_controller.h"

#include "entities/contexts.h"
#include "ui/framework/ui_camera_module.h"

namespace kivo {

// Must run before the other methods, which use both cameras unchecked.
void CameraController::Init() {
  camera_ = Owner().Get<Camera>();
  interfaceCamera_ = UIManager::GetModule<UICameraModule>()->Camera();
}

void CameraController::SetPosition(Vec3 position) {
  constexpr float kStill = 1e-5f;
  for (Camera* camera : {&*camera_, &*interfaceCamera_}) {
    if (glm::distance(camera->Owner().Position(), position) >= kStill) camera->Owner().SetPosition(position);
  }
}

void CameraController::SetOrthographicSize(float size) {
  camera_->SetOrthographicSize(size);
  interfaceCamera_->SetOrthographicSize(size);
}

void CameraExtensions::LockCamera() {
  if (const GameEntityRef camera = GameCtx().cameraEntity()) {
    camera->ReplaceLockCamera(camera->hasLockCamera() ? camera->lockCamera().counter + 1 : 1);
  }
}

void CameraExtensions::UnlockCamera() {
  const GameEntityRef camera = GameCtx().cameraEntity();
  // After two locks the first unlock leaves 1, and the second reaches 0 and removes the component.
  if (camera && camera->hasLockCamera() && --camera->lockCamera().counter <= 0) camera->RemoveLockCamera();
}

void CameraExtensions::ShakeCamera(float duration) {
  const GameEntityRef camera = GameCtx().cameraEntity();
  if (!camera) return;
  if (!camera->hasCameraShake()) camera->AddCameraShake({0, 0}, duration);
  // With 0.5 seconds left, a request for 0.2 keeps 0.5.
  camera->cameraShake().duration = std::max(camera->cameraShake().duration, duration);
}

}  // namespace kivo
