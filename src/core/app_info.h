// What the running application knows about itself: Singleton<AppInfo>().
#pragma once

#include <filesystem>
#include <string>

namespace kivo {

struct AppInfo {
  std::string productName = "Kivo Farm";
  std::string identifier = "com.kivo.farm";
  std::string version = "1.0.0";
  std::filesystem::path dataPath;  // the player's folder: saves, preferences, reports
  bool developerTools = false;
};

}  // namespace kivo
