// Whether the player lets advertisers track them. This platform has no such question, so the answer is always yes.
#pragma once

#include "core/signal.h"
#include "frame/services/service.h"

namespace kivo {

enum class AttStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

class IAttService {
 public:
  virtual ~IAttService() = default;
  virtual AttStatus GetAuthorizationTrackingStatus() const = 0;

  Signal<AttStatus> OnAuthorizationTracked;
};

class AttService final : public AbstractService, public IAttService {
 public:
  void OnInit() override;
  AttStatus GetAuthorizationTrackingStatus() const override { return AttStatus::AUTHORIZED; }
};

}  // namespace kivo
