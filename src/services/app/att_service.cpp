/*
 * Logs the tracking status at start-up and signals it to listeners, once the base class's own
 * OnInit has run.
 */
#include "services/app/att_service.h"

#include "core/type_name.h"
#include "frame/util/dbg.h"

namespace kivo {

void AttService::OnInit() {
  Dbg::Log("Initialization of Att Service");
  const AttStatus status = GetAuthorizationTrackingStatus();
  Dbg::Log("Request authorization received => " + EnumName(status));
  AbstractService::OnInit();
  OnAuthorizationTracked(status);
}

}  // namespace kivo
