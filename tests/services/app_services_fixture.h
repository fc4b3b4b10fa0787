// A fixture with the real app services running on a temporary data folder.
#pragma once

#include "engine/object/scenes.h"
#include "frame/save/persistence.h"
#include "frame/services/app_services.h"
#include "platform/local_reports.h"
#include "platform/sdk/analytics_sdks.h"
#include "services/app/gdpr_menu.h"
#include "services/app/gdpr_service.h"
#include "support/engine_test.h"

namespace kivo {

class AppServicesTest : public EngineTest {
 protected:
  // Starts the services as a player who accepts the terms.
  void Start() {
    AppServices::Initialize();
    if (!AppServices::Gdpr().GetConsent()) Scenes::Find("GdprMenu")->Get<GdprMenu>().OnAcceptButton();
    Frames();
  }

  void Restart() {
    AppServices::CorePersistenceService().Save(true);
    AppServices::Destroy();
    Start();
  }

  // The parameters of each event of that name, as they stand in the attribution SDK's file.
  static std::vector<Json> Events(std::string_view name) {
    std::vector<Json> events;
    for (const Json& line : Singleton<LocalReports>().Read(AttributionSdk::kReport)) {
      if (line.At("type") == Json("event") && line.At("name") == Json(name)) events.push_back(line.At("values"));
    }
    return events;
  }
};

}  // namespace kivo
