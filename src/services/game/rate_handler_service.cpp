/*
 * Compares a level with the configured trigger and requests the review on a match.
 */
#include "services/game/rate_handler_service.h"

#include "entities/contexts.h"
#include "frame/util/dbg.h"
#include "services/app/rate_service.h"

namespace kivo {

void RateHandlerService::TriggerRate() { TriggerRate(MetaCtx().playerLevel().currentLevel); }

void RateHandlerService::TriggerRate(int level) {
  // Only an exact match counts: a jump from 4 to 6 misses a trigger at 5 unless 5 is passed in
  // too.
  if (level != ConfigCtx().rateConfig().triggerLevel) return;
  Dbg::Log("Show Native Rate Popup");
  rate_.RequestReview();
}

}  // namespace kivo
