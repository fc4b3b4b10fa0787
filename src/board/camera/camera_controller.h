// The handle by which the camera entity moves the engine's cameras: the world's, and the interface's with it.
#pragma once

#include "core/math.h"
#include "engine/object/component.h"

namespace kivo {

class Camera;

class ICameraController {
 public:
  virtual void Init() = 0;
  virtual void SetPosition(Vec3 position) = 0;
  virtual void SetOrthographicSize(float size) = 0;
  virtual Camera& GetCamera() const = 0;

 protected:
  ~ICameraController() = default;
};

class CameraController final : public Component, public ICameraController {
 public:
  void Init() override;
  void SetPosition(Vec3 position) override;
  void SetOrthographicSize(float size) override;
  Camera& GetCamera() const override { return *camera_; }

 private:
  Ref<Camera> camera_;
  Ref<Camera> interfaceCamera_;
};

// Each of these does nothing while there is no camera entity.
namespace CameraExtensions {
void LockCamera();
void UnlockCamera();
void ShakeCamera(float duration);  // never shortens a shake
}  // namespace CameraExtensions

}  // namespace kivo
