/*
 * Advances the current clip in OnLateUpdate, samples it and, at its end, goes on to the clip's
 * next state if it has one. playing_ points into states_ and is null when nothing runs, while
 * state_ keeps the name of an ended clip until Stop clears it.
 */
#include "engine/motion/animator.h"

#include "engine/object/object.h"
#include "engine/object/random.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

// A stream of its own: how things look must not change what happens in the game.
struct Phases : RandomGenerator {};

}  // namespace

void Animator::Describe(Class<Animator>& c) {
  c.Base<Component>();
  c.Field("states", &Animator::states_);
  c.Field("initial", &Animator::initial_);
  c.Field("speed", &Animator::speed_);
  c.Field("randomPhase", &Animator::randomPhase_);
  c.Action("Play", &Animator::Restart);
  c.AfterRead(&Animator::CheckStates);
}

void Animator::CheckStates() const {
  // Called for its throw alone, so that an unknown name fails on reading and not in the middle of
  // play.
  if (!initial_.empty()) ClipOf(initial_);
  for (const auto& [name, clip] : states_) {
    if (!clip.Next().empty()) ClipOf(clip.Next());
  }
}

const Clip& Animator::ClipOf(std::string_view state) const {
  const Clip* const clip = states_.Find(state);
  if (!clip) throw Error("The animator of {} has no state '{}'", Owner().Path(), state);
  return *clip;
}

void Animator::Play(const std::string& state) {
  if (!playing_ || state != state_) Restart(state);
}

void Animator::Restart(const std::string& state) {
  // Looked up first, so an unknown state throws before anything has changed.
  playing_ = &ClipOf(state);
  state_ = state;
  time_ = 0;
  playing_->Sample(0);
}

void Animator::Stop() {
  playing_ = nullptr;
  state_.clear();
}

void Animator::OnEnable() {
  if (!state_.empty() || initial_.empty()) return;
  Restart(initial_);
  if (randomPhase_) time_ = Singleton<Phases>().Range(0.f, Length(initial_));
}

void Animator::OnLateUpdate() {
  if (!playing_) return;
  const Clip& clip = *playing_;
  time_ += Time::Delta() * speed_;
  // In a loop of 2 seconds, a time of 2.5 goes on at 0.5. A looping clip of length zero is left
  // out, as fmod by zero gives no number, and ends at once.
  if (clip.Loops() && clip.Length() > 0) time_ = std::fmod(time_, clip.Length());
  const bool ended = time_ >= clip.Length();
  // Cleared before sampling, since a track may switch the object off or lead to another Play; the
  // check below then leaves that outcome alone.
  if (ended) playing_ = nullptr;
  clip.Sample(std::min(time_, clip.Length()));
  if (!ended) return;
  if (!playing_ && !clip.Next().empty() && IsActiveAndEnabled()) Restart(clip.Next());
  finished();
}

}  // namespace kivo
