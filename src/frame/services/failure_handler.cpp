/*
 * Awaits the given work inside a try block, so its exception surfaces here.
 */
#include "frame/services/failure_handler.h"

namespace kivo {

Routine ReportFailure(Routine work, FailureHandler onFailure) {
  try {
    co_await std::move(work);
  } catch (const std::exception& failure) {
    if (!onFailure) throw;
    onFailure(failure);
  }
}

}  // namespace kivo
