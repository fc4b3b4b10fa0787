// The components of visual effects.
#pragma once

#include <optional>

#include "core/signal.h"
#include "engine/object/component.h"

namespace kivo {

class Template;

// On the root of every effect. The effect lasts as long as the initial clip of the Animator beside it, or else as the
// duration of the ParticleSystem there, however long its particles live; when that loops, it lasts until it is
// cancelled. An effect whose particles should be seen to their end gives its system the duration that they need.
class VFXView : public Component {
 public:
  static void Describe(Class<VFXView>& c);

  virtual void Show(int id);
  void Cancel();  // also during the delay
  int ID() const { return id_; }

  Signal<VFXView&> Completed;

 private:
  Routine Run();
  std::optional<float> Duration() const;  // nothing for a loop
  void Complete();

  float delay_ = 0;  // seconds between the request and the effect
  int id_ = 0;
  RoutineHandle running_;
};

// Lets buttons and other authored events play an effect where this object is.
class PlayVFX final : public Component {
 public:
  static void Describe(Class<PlayVFX>& c);

  void PlayPath(const std::string& path);
  void PlayPrefab(const Template& prefab);

 private:
  Ref<Object> parent_;
};

}  // namespace kivo
