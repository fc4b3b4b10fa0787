// Steps an engine by the real clock, and sees to it that all time in which no frame ran counts as a pause, once.
#pragma once

#include "engine/object/engine.h"

namespace kivo {

class RealTimeHost {
 public:
  explicit RealTimeHost(Engine& engine) : engine_(engine) {}

  // A leap of the wall clock since the last frame (the computer slept) becomes a pause at that frame's time and a
  // resume. Call it before passing on any event, since even a loss of focus makes the game save with the present date.
  void NoticeSleep();

  void SetMinimised(bool minimised);
  void Step(float realSeconds);

  // A game closed while minimised gets a last moment awake, so that its final save has the time away in it.
  void PrepareToQuit();

 private:
  void Resume();

  Engine& engine_;
  DateTime lastSeen_ = DateTime::UtcNow();
  bool justResumed_ = false;
};

}  // namespace kivo
