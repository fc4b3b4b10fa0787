// A/B tests as the backend describes them. The player's joined tests are stored in the same form.
#pragma once

#include <optional>
#include <string>

#include "core/json.h"
#include "core/ordered_map.h"

namespace kivo {

// Declaring the template is enough for the Describe signatures below. Its definition is needed
// only where they are implemented.
template <class T>
class Class;

enum class CrmTestStatus { Created, Started, Paused, Ended, Deleted };
// For a test that is registered now, Joined stores it among the player's tests and NotJoined only
// reports a hold-out to analytics. ConditionNotSatisfied has no effect in a sync.
enum class CrmTestMemberStatus { ConditionNotSatisfied, NotJoined, Joined };

struct Variant {
  static void Describe(Class<Variant>& c);

  std::string id;
  std::string name;
  std::string key;
  int percentage = 0;
  Json data;
};

struct CrmTest {
  static void Describe(Class<CrmTest>& c);

  // Empty when there is no variant, so callers can compare, log or send the key without checking
  // for one first.
  std::string VariantKey() const { return variant ? variant->key : ""; }

  std::string id;
  std::string key;
  std::string type;
  std::string appId;
  std::string appName;
  std::string name;
  int testPercent = 0;
  CrmTestStatus status = CrmTestStatus::Created;
  std::string conditionExpr;
  OrderedMap<std::string, std::string> conditionFields;
  std::string conditionFieldsHash;
  OrderedMap<std::string, Variant> variants;
  std::optional<Variant> variant;  // the player's
  Json data;
  std::string createTime;
  std::string lastUpdateTime;
  std::string lastStartTime;
  std::string lastPausedTime;
  std::string lastEndTime;
  std::string lastReleaseTime;
  std::string registerTime;
  bool isRegisteredNow = false;
  CrmTestMemberStatus memberStatus = CrmTestMemberStatus::ConditionNotSatisfied;
};

}  // namespace kivo
