// The game's data files, named by their path below the asset folders: "Prefabs/Board/PlantBase".
// An absolute path, or one with "..", is simply not found: paths also come from the save file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/class.h"
#include "core/singleton.h"

namespace kivo {

struct AssetFolders {
  std::vector<std::filesystem::path> roots;  // the first that has a file wins
};

namespace Resources {

std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension = ".json");
// A file that holds nothing but white space, or that is there but cannot be read, throws, naming it on the disk: the
// parser would say only "unexpected end of input", or a data file would load as one without entries, its loss noticed
// only in play. Nothing where no file has that name.
std::optional<std::string> FindText(std::string_view path, std::string_view extension = ".json");
Json LoadJson(std::string_view path);  // the error names the path and the cause

// The paths of all such files anywhere below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

template <class T>
struct Cache {
  std::map<std::string, std::shared_ptr<T>, std::less<>> loaded;
};

// A settings or data asset, read strictly and once: every caller gets the same object. Throws when it is missing.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  auto& loaded = Singleton<Cache<T>>().loaded;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  const Json json = LoadJson(path);
  const auto asset = std::make_shared<T>();
  Within(path, [&] { ReadJson(json, *asset, {.strict = true}); });
  return loaded[std::string(path)] = asset;
}

// Like Load, but null when there is no such file.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
  return Locate(path) ? Load<T>(path) : nullptr;
}

}  // namespace Resources
}  // namespace kivo
