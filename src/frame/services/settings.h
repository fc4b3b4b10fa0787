// Settings assets: JSON files at the top of the asset folder, read into described classes.
#pragma once

#include <memory>
#include <string>

#include "engine/object/resources.h"

namespace kivo {

class KivoSettingsObject {
 public:
  virtual ~KivoSettingsObject() = default;
  static void Describe(Class<KivoSettingsObject>& c);

  virtual std::string VisibleName() const = 0;
  virtual int Priority() const { return priority_; }  // its place in a list of all settings
  // Fields that the text does not name keep their values.
  virtual void FillFields(std::string_view json) = 0;

 private:
  int priority_ = 0;
};

// Base of the settings class T, which gives its resource's name as `path`.
template <class T>
class SettingsAsset : public KivoSettingsObject {
 public:
  // Both are null when the asset is missing. Instance reads it once, Load on every call.
  static std::shared_ptr<T> Instance() { return Resources::Find<T>(T::path); }
  static std::shared_ptr<T> Load() {
    if (!Resources::Locate(T::path)) return nullptr;
    return std::make_shared<T>(FromJson<T>(Resources::LoadJson(T::path), {.strict = true}));
  }

  void FillFields(std::string_view json) final { ReadJson(Json::Parse(json), static_cast<T&>(*this)); }
};

struct CoreSettings final : SettingsAsset<CoreSettings> {
  static constexpr const char* path = "KivoCoreSettings";
  static void Describe(Class<CoreSettings>& c);

  std::string VisibleName() const override { return "Core"; }
  int Priority() const override { return -1; }

  std::string bundleId;
  std::string iosAppId;
  std::string sha1;
  std::string sha256;
  std::string buildNumber;
  std::string branch;
};

}  // namespace kivo
