// Plays one of its named clips (see clip.h) at a time, in game time.
//
//   "Animator": { "initial": "Fly", "states": { "Fly": "Clips/Flap", "Seeding": { "next": "Fly", "tracks": {...} } } }
//
// A clip that does not loop holds its last pose. What a clip does not key stays as it was. Being disabled forgets the
// state, and being enabled starts `initial`, unless a state was asked for in between.
#pragma once

#include "core/signal.h"
#include "engine/motion/clip.h"
#include "engine/object/component.h"

namespace kivo {

class Animator : public Component {
 public:
  static void Describe(Class<Animator>& c);

  // Both show the first pose at once, and throw for an unknown state.
  void Play(const std::string& state);  // a state that is still running goes on undisturbed
  void Restart(const std::string& state);
  void Stop();

  bool Has(std::string_view state) const { return states_.Contains(state); }
  const Clip& ClipOf(std::string_view state) const;
  float Length(std::string_view state) const { return ClipOf(state).Length(); }
  const std::string& State() const { return state_; }  // empty when there is none
  const std::string& Initial() const { return initial_; }
  bool IsPlaying() const { return playing_ != nullptr; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  Signal<> finished;  // a clip that does not loop has reached its end

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;

 private:
  void CheckStates() const;

  OrderedMap<std::string, Clip> states_;
  std::string initial_;
  float speed_ = 1;
  bool randomPhase_ = false;  // starts `initial` anywhere in its loop, so that a crowd does not move in step

  std::string state_;
  const Clip* playing_ = nullptr;
  float time_ = 0;
};

}  // namespace kivo
