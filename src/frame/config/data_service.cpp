#include "frame/config/data_service.h"

#include "engine/object/resources.h"
#include "frame/config/config_references.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"

namespace kivo {
namespace {

// A count rather than a time, so that start-up takes the same number of frames on every machine.
constexpr int kFilesPerFrame = 4;

}  // namespace

void ConfigDataLoader::LoadCustom(std::string path, ConfigLoadCallbacks callbacks) {
  AppServices::EngineHost().AttachRoutine(ReportFailure(LoadFolder(std::move(path), callbacks), callbacks.onFailure));
}

void ConfigDataLoader::RegisterPostLoadMethod(std::string file, PostLoadMethod method) {
  if (!postLoadMethods_.Contains(file)) postLoadMethods_.Set(std::move(file), std::move(method));
}

Routine ConfigDataLoader::LoadFolder(std::string path, ConfigLoadCallbacks callbacks) {
  const Json index = Resources::LoadJson(path + "Index");
  const auto files = Within(path + "Index", [&] { return FromJson<std::vector<std::string>>(index); });
  const int fileCount = static_cast<int>(files.size());
  ConfigOrigins origins;
  for (int fileIndex = 0; fileIndex < fileCount; ++fileIndex) {
    if (fileIndex % kFilesPerFrame == 0) {
      if (callbacks.progression) callbacks.progression(fileIndex, fileCount, 0);
      co_await NextFrame();
    }
    const ConfigManager::Loaded entities = ConfigManager::LoadJsonFile(path + files[fileIndex]);
    origins.Note(path + files[fileIndex], entities);
    if (const PostLoadMethod method = postLoadMethods_.GetOr(files[fileIndex])) method(entities);
  }
  // A file may name what a later one defines, so the ids are checked only when all are read.
  ConfigReferences::Check(origins);
  if (callbacks.onComplete) callbacks.onComplete();
}

}  // namespace kivo
