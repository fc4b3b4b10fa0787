/*
 * Logs the message as an error first, then shows it in a box titled with the product's name.
 */
#include "app/start_failure.h"

#include "core/app_info.h"
#include "core/log.h"
#include "engine/sdl/error_box.h"

namespace kivo {

void ReportStartFailure(const std::string& message) {
  Log::Error("{}", message);
  ShowErrorBox(AppInfo().productName, message);
}

}  // namespace kivo
