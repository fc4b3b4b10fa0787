/*
 * Adds each frame's time and rate to one Metrics record in the game context, and swaps it for a
 * new one when the analytics session index has moved on, which is checked on a board load and on
 * resuming.
 */
#include "board/loading/metrics_system.h"

#include "board/plants/plant_extensions.h"
#include "engine/object/time.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/dbg.h"
#include "services/app/analytics/analytics.h"

namespace kivo {

bool MetricsSystem::RenewIfStale() {
  const int session = AppServices::Analytics().GetSessionIndex();
  if (GameCtx().hasLevelSession()) {
    const int old = GameCtx().levelSession().metrics.sessionIndex;
    if (old >= session) return false;
    Dbg::Log(fmt::format("New Session: {} {}", session, old));
  }
  GameCtx().ReplaceLevelSession({.sessionIndex = session});
  return true;
}

void MetricsSystem::Initialize() { AppServices::EngineHost().AddPauseListener({this, &MetricsSystem::OnPause}); }

void MetricsSystem::Execute() {
  if (!GameCtx().hasLevelSession()) return;
  Metrics& metrics = GameCtx().levelSession().metrics;
  metrics.duration += Time::RealDelta();
  // Real time has been counted by now even if game time stands still. Such a frame is left out of
  // the rate, which would divide by zero, and counting stops before totalFrame can overflow.
  if (!(Time::Delta() > 0) || metrics.totalFrame == INT32_MAX) return;
  metrics.totalFps += 1.0 / Time::Delta();
  metrics.avgFPS = static_cast<float>(metrics.totalFps) / static_cast<float>(++metrics.totalFrame);
}

void MetricsSystem::OnPause(bool paused) {
  // The session test comes first, because RenewIfStale would create metrics where there are none.
  if (!paused && GameCtx().hasLevelSession() && RenewIfStale()) PlantExtensions::SyncPlants();
}

}  // namespace kivo
