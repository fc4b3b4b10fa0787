// Loads the configuration: the data files that a folder's "Index" lists, in that order.
#pragma once

#include <functional>
#include <string>

#include "core/ordered_map.h"
#include "frame/config/config_manager.h"
#include "frame/services/failure_handler.h"
#include "frame/services/service.h"

namespace kivo {

// Any of these may be left out. After a failure the files before it stay loaded, and onComplete is not called.
struct ConfigLoadCallbacks {
  std::function<void(int fileIndex, int fileCount, float currentFileProgression)> progression;
  std::function<void()> onComplete;
  FailureHandler onFailure;
};

// Reads in a routine of the engine host, a few files each frame so that the splash screen keeps moving.
class ConfigDataLoader : public Tracked {
 public:
  using PostLoadMethod = std::function<void(const ConfigManager::Loaded&)>;

  void Load(ConfigLoadCallbacks callbacks) { LoadCustom("Data/", std::move(callbacks)); }
  void LoadCustom(std::string path, ConfigLoadCallbacks callbacks);  // `path` ends in '/'

  // Runs after the file of that name in the index. The first method for a name wins.
  void RegisterPostLoadMethod(std::string file, PostLoadMethod method);

 private:
  Routine LoadFolder(std::string path, ConfigLoadCallbacks callbacks);

  OrderedMap<std::string, PostLoadMethod> postLoadMethods_;
};

class DataService final : public AbstractService {
 public:
  kivo::ConfigDataLoader& ConfigDataLoader() { return configDataLoader_; }

  void LoadConfig(ConfigLoadCallbacks callbacks) { configDataLoader_.Load(std::move(callbacks)); }
  void LoadCustomConfig(std::string path, ConfigLoadCallbacks callbacks) {
    configDataLoader_.LoadCustom(std::move(path), std::move(callbacks));
  }

 private:
  kivo::ConfigDataLoader configDataLoader_;
};

}  // namespace kivo
