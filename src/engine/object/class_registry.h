// The classes that data can name: components in templates, and records that come in several kinds.
// Each feature adds its own in its register.cpp: `classes.Add<PlantView, PlantUIView>();`
#pragma once

#include <map>
#include <memory>

#include "engine/object/object.h"

namespace kivo {

// Base of described records that are chosen by name. A field `std::shared_ptr<Condition>` is then authored as
// { "type": "LevelCondition", "level": 3 }; without "type" it is the field's own class.
struct Record {
  virtual ~Record() = default;
};

class ClassRegistry {
 public:
  struct Entry {
    const ClassInfo* info;
    Component& (*attach)(Object&) = nullptr;
    std::shared_ptr<Record> (*create)() = nullptr;
  };

  template <class... T>
  void Add() {
    (AddAs<T>(ClassOf<T>().name), ...);
  }

  // For a class whose name in data is not its name in the code.
  template <class T>
  void AddAs(std::string_view name) {
    if constexpr (std::derived_from<T, Component>) {
      Insert(name, {.info = &ClassOf<T>(), .attach = [](Object& object) -> Component& { return object.Add<T>(); }});
    } else {
      Insert(name, {.info = &ClassOf<T>(), .create = [] { return std::shared_ptr<Record>(new T()); }});
    }
  }

  const Entry* Find(std::string_view name) const;
  const std::map<std::string, Entry, std::less<>>& Entries() const { return entries_; }

 private:
  void Insert(std::string_view name, Entry entry);

  std::map<std::string, Entry, std::less<>> entries_;
};

// Sees a record through the description of its most derived class, which must be registered.
Reflected ReflectRecord(const Record& record);
std::shared_ptr<Record> ReadTypedRecord(const Json& json, const ReadContext& context);

template <std::derived_from<Record> T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Json& json, std::shared_ptr<T>& value, const ReadContext& context) {
    if (json.IsNull()) return value.reset();
    if constexpr (std::is_default_constructible_v<T> && Described<T>) {
      if (!json.Find("type")) return ReadJson(json, *(value = std::make_shared<T>()), context);
    }
    value = std::dynamic_pointer_cast<T>(ReadTypedRecord(json, context));
    if (!value) json.At("type").Expected("a kind of " + TypeName(typeid(T)));
  }
};

}  // namespace kivo
