// The three analytics SDKs, each a Singleton. They write to the local reports, and never write down a key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "core/ref.h"

namespace kivo {

// Hears where an installation, or a start of the game, came from.
class IAttributionListener {
 public:
  virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;

 protected:
  ~IAttributionListener() = default;
};

class AttributionSdk {
 public:
  static constexpr std::string_view kReport = "attribution";

  void Init(const std::string& devKey, const std::string& appId, Ref<IAttributionListener> listener);

  // Tells the listener that the installation is organic: no advertisement leads to a desktop build.
  void Start();

  // Events are taken before Init too.
  void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values);
  void WriteLog(const std::string& source, const std::string& text);

 private:
  Ref<IAttributionListener> listener_;
};

class GameStatsSdk {
 public:
  static constexpr std::string_view kReport = "game_stats";

  enum class Platform { Android, Ios };

  // Parallel lists: the build text of each platform that the game is set up for.
  struct Settings {
    std::vector<Platform> platforms = {Platform::Android};
    std::vector<std::string> builds = {""};
  };

  void Initialize();

  Settings settings;
};

class SocialSdk {
 public:
  static constexpr std::string_view kReport = "social";

  bool IsInitialized() const { return initialized_; }
  void Init(const std::function<void()>& onComplete);
  void ActivateApp();
  void SetAdvertiserTrackingEnabled(bool enabled);

 private:
  bool initialized_ = false;
};

}  // namespace kivo
