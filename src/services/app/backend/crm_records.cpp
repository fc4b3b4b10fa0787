/*
 * Ties the members of the A/B test records to their names in JSON. The backend's answers and the
 * player's saved tests share these names, so changing one affects data already stored on a device
 * as well as the exchange with the server.
 */
#include "services/app/backend/crm_records.h"

#include "core/class.h"

namespace kivo {

void Variant::Describe(Class<Variant>& c) {
  c.Field("id", &Variant::id);
  c.Field("name", &Variant::name);
  c.Field("key", &Variant::key);
  c.Field("percentage", &Variant::percentage);
  c.Field("data", &Variant::data);
}

void CrmTest::Describe(Class<CrmTest>& c) {
  c.Field("id", &CrmTest::id);
  c.Field("key", &CrmTest::key);
  c.Field("type", &CrmTest::type);
  // The name in quotes is what counts outside the program; the C++ member can be renamed without
  // touching any data.
  c.Field("app_id", &CrmTest::appId);
  c.Field("app_name", &CrmTest::appName);
  c.Field("name", &CrmTest::name);
  c.Field("test_percent", &CrmTest::testPercent);
  c.Field("status", &CrmTest::status);
  c.Field("condition_expr", &CrmTest::conditionExpr);
  c.Field("condition_fields", &CrmTest::conditionFields);
  c.Field("condition_fields_hash", &CrmTest::conditionFieldsHash);
  c.Field("variants", &CrmTest::variants);
  c.Field("variant", &CrmTest::variant);
  c.Field("data", &CrmTest::data);
  c.Field("create_time", &CrmTest::createTime);
  c.Field("last_update_time", &CrmTest::lastUpdateTime);
  c.Field("last_start_time", &CrmTest::lastStartTime);
  c.Field("last_paused_time", &CrmTest::lastPausedTime);
  c.Field("last_end_time", &CrmTest::lastEndTime);
  c.Field("last_release_time", &CrmTest::lastReleaseTime);
  c.Field("register_time", &CrmTest::registerTime);
  // Together with member_status this decides whether a sync stores the test, reports it as a
  // hold-out or passes over it.
  c.Field("is_registered_now", &CrmTest::isRegisteredNow);
  c.Field("member_status", &CrmTest::memberStatus);
}

}  // namespace kivo
