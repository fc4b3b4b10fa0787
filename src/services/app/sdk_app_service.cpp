/*
 * Polls the dependency check from an engine update listener instead of blocking on it, and raises
 * onReady if the SDK is available. A failed check is logged and leaves IsReady false.
 */
#include "services/app/sdk_app_service.h"

#include "core/type_name.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/dbg.h"

namespace kivo {

void SdkAppService::OnInit() {
  engineHost_.AddUpdateListener({this, &SdkAppService::PollCheck});
  AbstractService::OnInit();
}

void SdkAppService::OnReady(const Tracked& owner, const std::function<void()>& handler) {
  onReady.Connect(owner, handler);
  if (isReady_) handler();
}

void SdkAppService::PollCheck() {
  if (check_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
  // Polling has to end here, because a future gives up its result only once.
  engineHost_.RemoveUpdateListener({this, &SdkAppService::PollCheck});
  if (const DependencyStatus status = check_.get(); status != DependencyStatus::Available) {
    return Dbg::LogError("Could not resolve the SDK's dependencies: " + EnumName(status));
  }
  Dbg::Log("The SDK is ready");
  // Set before the signal, as handlers may ask IsReady: the crash reporter would otherwise drop
  // the keys it sends from its handler.
  isReady_ = true;
  onReady();
}

}  // namespace kivo
