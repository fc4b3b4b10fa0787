/*
 * Queues start-up steps and sends them to analytics, oldest first. Steps may be added before the
 * app services exist: they wait until OnInitialized sets a flag, then each late update sends one.
 * Time and frame are taken in AddStep, so the wait does not distort them.
 */
#include "frame/startup/app_load_funnel_event_controller.h"

#include "engine/object/time.h"
#include "frame/constants.h"
#include "frame/services/app_services.h"
#include "services/app/analytics/analytics.h"

namespace kivo {

Ref<AppLoadFunnelEventController> AppLoadFunnelEventController::Instance() {
  return Singleton<Ref<AppLoadFunnelEventController>>();
}

void AppLoadFunnelEventController::AddStep(std::string step) {
  loadFunnelEventsData_.push_back(
      {std::move(step), static_cast<float>(Time::RealElapsed()), static_cast<int>(Time::FrameCount())});
}

void AppLoadFunnelEventController::OnAwake() {
  Singleton<Ref<AppLoadFunnelEventController>>() = this;
  // Must connect before the app services are built, as their locator takes over only the
  // subscribers present then.
  AppServices::OnInitialized().Connect(*this, [this] { isInitialized_ = true; });
}

void AppLoadFunnelEventController::OnLateUpdate() {
  if (!isInitialized_ || loadFunnelEventsData_.empty()) return;
  const LoadFunnelData data = std::move(loadFunnelEventsData_.front());
  loadFunnelEventsData_.pop_front();
  AppServices::Analytics().TrackCustomEvent(Constants::Analytics::LOAD_FUNNEL,
                                            {{"step", data.step}, {"duration", data.duration}, {"frame", data.frame}});
}

}  // namespace kivo
