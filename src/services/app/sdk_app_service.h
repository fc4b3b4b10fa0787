// Checks, beside the start-up, that the crash-reporting SDK can work, and says so once it knows.
#pragma once

#include <future>

#include "core/signal.h"
#include "frame/services/service.h"
#include "platform/sdk/crash_sdk.h"

namespace kivo {

class IEngineHostService;

class SdkAppService final : public AbstractService {
 public:
  explicit SdkAppService(IEngineHostService& engineHost,
                         std::future<DependencyStatus> check = SdkApp::CheckAndFixDependencies())
      : engineHost_(engineHost), check_(std::move(check)) {}

  // Does not wait for the check.
  void OnInit() override;

  bool IsReady() const { return isReady_; }

  // Subscribes to `onReady`, and calls the handler at once when that has been raised already.
  void OnReady(const Tracked& owner, const std::function<void()>& handler);

  // Raised on the main thread, never inside OnInit: by then the services that start at once have all started.
  Signal<> onReady;

 private:
  void PollCheck();

  IEngineHostService& engineHost_;
  std::future<DependencyStatus> check_;
  bool isReady_ = false;
};

}  // namespace kivo
