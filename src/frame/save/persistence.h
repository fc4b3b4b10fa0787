// The two key-value stores that services keep their data in. Values are stored as JSON texts.
#pragma once

#include <optional>
#include <string>

#include "core/codec.h"
#include "core/string_utils.h"

namespace kivo {

// A saved record that cannot be read. A start that it refuses names the save file too.
class SavedRecordError final : public Error {
 public:
  using Error::Error;
};

// Calls `read`, and names the record in any error.
template <class Function>
decltype(auto) WithinRecord(std::string_view key, Function&& read) {
  try {
    return read();
  } catch (const std::exception& error) {
    throw SavedRecordError("The saved record '{}' cannot be read: {}", key, error.what());
  }
}

// A text that is empty gives null. One that does not parse throws, naming the key.
inline Json ParseRecordJson(const std::string& key, std::string_view text) {
  return WithinRecord(key, [&] { return Trim(text).empty() ? Json() : Json::Parse(text); });
}

// JSON that is null gives an empty T. A value of the wrong shape throws, naming the key.
template <class T>
T RecordFromJson(const std::string& key, const Json& json) {
  return WithinRecord(key, [&] { return json.IsNull() ? T() : FromJson<T>(json); });
}

template <class T>
T ParseRecord(const std::string& key, std::string_view text) {
  return RecordFromJson<T>(key, ParseRecordJson(key, text));
}

// The save store. Changes stay in memory until one of them asks for a flush; removals take effect at once. A write
// that fails throws, and what it did not write stays in memory for the next one.
class IPersistenceService {
 public:
  virtual ~IPersistenceService() = default;

  bool Has(const std::string& key) const { return GetText(key).has_value(); }

  template <class T>
  T Get(const std::string& key, T initial = {}) const {
    const std::optional<std::string> text = GetText(key);
    return text ? ParseRecord<T>(key, *text) : std::move(initial);
  }

  template <class T>
  void Set(const std::string& key, const T& value, bool flush) {
    SetText(key, ToJson(value).Dump(), flush);
  }

  virtual void Remove(const std::string& key) = 0;
  virtual void RemoveAll() = 0;

  virtual std::optional<std::string> GetText(const std::string& key) const = 0;
  virtual void SetText(const std::string& key, std::string text, bool flush) = 0;
};

// The small values of the app services, which are saved together as one record with every full save.
class ICorePersistenceService {
 public:
  virtual ~ICorePersistenceService() = default;

  // Also true for the keys of the save store, although Get does not read those.
  virtual bool Has(const std::string& key) const = 0;

  // A key that was never set takes `initial` as its stored value.
  template <class T>
  T Get(const std::string& key, const T& initial = {}) {
    if (!FindText(key)) Set(key, initial);
    return ParseRecord<T>(key, *FindText(key));
  }

  template <class T>
  void Set(const std::string& key, const T& value) {
    SetText(key, ToJson(value).Dump());
  }

  virtual void Remove(const std::string& key) = 0;
  virtual void Save(bool flush) = 0;

 private:
  virtual const std::string* FindText(const std::string& key) const = 0;
  virtual void SetText(const std::string& key, std::string text) = 0;
};

}  // namespace kivo
