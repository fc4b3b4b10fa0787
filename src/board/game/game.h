// Drives the whole simulation: runs every system once a frame, and saves and shuts down when it is destroyed.
#pragma once

#include <memory>

#include "engine/object/component.h"

namespace kivo {

class Feature;

class Game final : public Component {
 public:
  Game();
  ~Game() override;

  void OnAwake() override;
  void OnStart() override;
  // A system that throws ends this frame's run; the next frame runs as usual.
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Feature> updateSystems_;
  int numberOfExceptions_ = 0;
};

}  // namespace kivo
