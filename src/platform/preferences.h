// Small settings kept apart from the saved game, in one file of the data folder: Singleton<Preferences>().
// Changes reach the file at Save and at the application's end. A damaged file counts as an empty one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/json.h"

namespace kivo {

class Preferences {
 public:
  Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  ~Preferences();

  bool HasKey(std::string_view key) const { return values_.Find(key) != nullptr; }

  // The fallback is for a key that is missing or holds the other type.
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void DeleteKey(std::string_view key) { changed_ |= values_.Erase(key); }

  // Removes the file too, at once.
  void DeleteAll();

  void Save();

 private:
  void Set(std::string_view key, Json value);

  std::filesystem::path file_;  // empty for an application without a data folder
  Json values_ = Json::Object();
  bool changed_ = false;
};

}  // namespace kivo
