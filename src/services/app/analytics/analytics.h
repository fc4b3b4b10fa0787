// The facade through which every analytics event leaves the game: AppServices::Analytics().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/value.h"

namespace kivo {

struct AnalyticsSettings;

// An event's parameters. The type matters: a float or double is sent as "2.50", an int as "7", a bool as "True".
using EventData = OrderedMap<std::string, Value>;

// The fields that every custom event carries, each worked out when the event is sent.
using Payload = OrderedMap<std::string, std::function<Value()>>;

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  // The payload is added after the event's own parameters, which win over fields of the same name.
  virtual void TrackCustomEvent(const std::string& eventName, EventData eventData = {}) = 0;

  // An attribution event: only a name.
  virtual void TrackMMPEvent(const std::string& eventName) = 0;

  // The first function added under a key stays for good. It is also called once now.
  virtual void AddToPayload(const std::string& key, std::function<Value()> value) = 0;

  virtual const Payload& GetPayload() const = 0;
  virtual const AnalyticsSettings* GetSettings() const = 0;  // null when the asset is missing

  // All 0 until the service has started. Durations are in seconds.
  virtual int GetSessionIndex() const = 0;
  virtual float GetSessionDuration() const = 0;
  virtual float GetTotalDuration() const = 0;
};

// Connects the facade to one SDK. Events may arrive before Initialize.
class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;
  virtual void Initialize() = 0;

  // An SDK that takes no events leaves these as they are.
  virtual void TrackCustomEvent(const std::string& /*eventName*/, const EventData& /*eventData*/) {}
  virtual void TrackMMPEvent(const std::string& /*eventName*/) {}
};

using AnalyticsAdapters = std::vector<std::unique_ptr<IAnalyticsAdapter>>;

}  // namespace kivo
