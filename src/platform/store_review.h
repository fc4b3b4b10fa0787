// The store's "rate this game" flow. There is no store on a desktop, so a flow completes at once, without a prompt.
#pragma once

#include <optional>

namespace kivo {

// The store's permission to launch one flow.
struct ReviewInfo {
  int request = 0;
};

// One per application.
class ReviewManager {
 public:
  // Nothing when the store declines.
  std::optional<ReviewInfo> RequestReviewFlow() { return ReviewInfo{++requests_}; }

  // Only the latest permission counts.
  void LaunchReviewFlow(ReviewInfo info) { flowsCompleted_ += info.request == requests_ ? 1 : 0; }

  int FlowsCompleted() const { return flowsCompleted_; }

 private:
  int requests_ = 0;
  int flowsCompleted_ = 0;
};

}  // namespace kivo
