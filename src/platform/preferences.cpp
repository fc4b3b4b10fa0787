/*
 * Holds the settings as one JSON object in memory, read once at construction. Setters only mark it
 * as changed; Save and the destructor write it out.
 */
#include "platform/preferences.h"

#include <cstdio>

#include "core/app_info.h"
#include "core/error.h"
#include "core/files.h"
#include "core/log.h"
#include "core/math.h"
#include "core/singleton.h"

namespace kivo {

Preferences::Preferences() {
  const std::filesystem::path& folder = Singleton<AppInfo>().dataPath;
  if (folder.empty()) return;
  file_ = folder / "preferences.json";
  try {
    // A parse that throws does so before the assignment, which leaves the object empty. A missing
    // file is no error.
    if (const auto text = ReadFile(file_)) values_.Members() = Json::Parse(*text).Members();
  } catch (const std::exception& error) {
    Log::Warning("Starting with fresh preferences, since {} is damaged: {}", file_.string(), error.what());
  }
}

// An exception that left a destructor would end the program.
Preferences::~Preferences() {
  try {
    Save();
  } catch (const std::exception& error) {
    fmt::print(stderr, "The preferences were not saved: {}\n", error.what());  // The log may be gone by now.
  }
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  const Json* value = values_.Find(key);
  return value && value->IsString() ? value->AsString() : std::move(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json* value = values_.Find(key);
  return value && value->IsInteger() ? SaturateCast<int>(value->AsDouble()) : fallback;
}

void Preferences::Set(std::string_view key, Json value) {
  values_[key] = std::move(value);
  changed_ = true;
}

void Preferences::DeleteAll() {
  // Removing a file that does not exist reports no error. A real failure throws before the values
  // in memory are touched.
  if (std::error_code failure; !file_.empty() && !std::filesystem::remove(file_, failure) && failure) {
    throw Error("Cannot remove {}: {}", file_.string(), failure.message());
  }
  values_ = Json::Object();
  // Otherwise the destructor would write the file anew.
  changed_ = false;
}

void Preferences::Save() {
  if (changed_ && !file_.empty()) WriteFile(file_, values_.Dump(2));
  // Not reached when writing throws, so a later Save tries again.
  changed_ = false;
}

}  // namespace kivo
