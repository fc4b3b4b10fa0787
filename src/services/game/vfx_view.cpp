/*
 * Runs an effect from its request to its end. Show starts a routine that waits out the delay,
 * activates the object, waits for the length that Duration finds and then calls Complete, which
 * hides the object and raises Completed. Cancel leaves by the same Complete, only earlier. PlayVFX
 * stands apart from this: it passes authored actions on to the VFX service with its owner's
 * position.
 */
#include "services/game/vfx_view.h"

#include <algorithm>

#include "engine/draw/particle_system.h"
#include "engine/motion/animator.h"
#include "engine/object/references.h"
#include "engine/object/template.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "services/game/vfx_service.h"

namespace kivo {

void VFXView::Describe(Class<VFXView>& c) {
  c.Base<Component>();
  c.Field("delay", &VFXView::delay_);
}

void VFXView::Show(int id) {
  id_ = id;
  // On the host, because this object is inactive during the delay and its parent may be at any time.
  running_ = AppServices::EngineHost().AttachRoutine(Run());
}

void VFXView::Cancel() {
  // Stopped first, so that the routine cannot wake later and complete the effect a second time.
  running_.Stop();
  Complete();
}

Routine VFXView::Run() {
  if (delay_ > 0) co_await Seconds(delay_);
  Owner().SetActive(true);
  // For a loop the routine ends here with the object still active, and it is left to Cancel to
  // complete the effect.
  if (const std::optional<float> duration = Duration()) {
    co_await Seconds(*duration);
    Complete();
  }
}

std::optional<float> VFXView::Duration() const {
  // An Animator without an initial clip does not count, so the particle system gets its turn.
  if (const Animator* animator = Owner().Find<Animator>(); animator && !animator->Initial().empty()) {
    const Clip& clip = animator->ClipOf(animator->Initial());
    return clip.Loops() ? std::nullopt : std::optional(clip.Length());
  }
  if (const ParticleSystem* particles = Owner().Find<ParticleSystem>()) {
    return particles->Loops() ? std::nullopt : std::optional(std::max(particles->Duration(), 0.f));
  }
  // With neither component the effect completes after a wait of zero seconds.
  return 0;
}

void VFXView::Complete() {
  Owner().SetActive(false);
  Completed(*this);
}

void PlayVFX::Describe(Class<PlayVFX>& c) {
  c.Base<Component>();
  c.Field("parent", &PlayVFX::parent_);
  c.Action("PlayPath", &PlayVFX::PlayPath);
  c.Action("PlayPrefab", &PlayVFX::PlayPrefab);
}

void PlayVFX::PlayPath(const std::string& path) { GameServices::VFX().Play(path, Owner().Position(), parent_.Get()); }

void PlayVFX::PlayPrefab(const Template& prefab) {
  GameServices::VFX().Play(prefab, Owner().Position(), parent_.Get());
}

}  // namespace kivo
