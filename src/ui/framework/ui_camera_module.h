// Holds the camera that looks at the board, for whoever turns world points into viewport points or sets its size.
#pragma once

#include "engine/draw/camera.h"
#include "ui/framework/ui_manager.h"

namespace kivo {

class UICameraModule final : public UIModule {
 public:
  static void Describe(Class<UICameraModule>& c) {
    c.Base<UIModule>();
    c.Field("camera", &UICameraModule::camera_);
  }

  kivo::Camera& Camera() const { return *camera_; }

 private:
  Ref<kivo::Camera> camera_;
};

}  // namespace kivo
