/*
 * Asks for a review flow and launches it, or quietly stops when the store hands out none.
 */
#include "services/app/rate_service.h"

#include "core/singleton.h"
#include "platform/store_review.h"

namespace kivo {

void RateService::RequestReview() {
  ReviewManager& reviewManager = Singleton<ReviewManager>();
  if (const auto reviewInfo = reviewManager.RequestReviewFlow()) reviewManager.LaunchReviewFlow(*reviewInfo);
}

}  // namespace kivo
