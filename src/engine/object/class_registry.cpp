/*
 * Maps the names used in data to classes, and uses the map both to create a record from its "type"
 * and to find the description of an existing one.
 */
#include "engine/object/class_registry.h"

#include "core/singleton.h"

namespace kivo {

const ClassRegistry::Entry* ClassRegistry::Find(std::string_view name) const {
  const auto entry = entries_.find(name);
  return entry == entries_.end() ? nullptr : &entry->second;
}

void ClassRegistry::Insert(std::string_view name, Entry entry) {
  const auto [present, isNew] = entries_.emplace(name, entry);
  // Adding the same class again under its name is harmless, and the first entry stays.
  if (!isNew && present->second.info != entry.info) throw Error("Two classes are registered as '{}'", name);
}

Reflected ReflectRecord(const Record& record) {
  for (const auto& [name, entry] : Singleton<ClassRegistry>().Entries()) {
    // Compares the dynamic type. The cast to void gives the address of the whole object, whichever
    // base the reference came through.
    if (entry.create && entry.info->type == typeid(record))
      return {const_cast<void*>(dynamic_cast<const void*>(&record)), *entry.info};
  }
  throw Error("The record class {} is not registered", TypeName(typeid(record)));
}

std::shared_ptr<Record> ReadTypedRecord(const Json& json, const ReadContext& context) {
  const std::string& type = json.At("type").AsString();
  const ClassRegistry::Entry* const entry = Singleton<ClassRegistry>().Find(type);
  if (!entry || !entry->create) throw Error("there is no record class '{}'", type);
  Json fields = json;
  // Removed from a copy, so that "type" is not read as a field of the record.
  fields.Erase("type");
  std::shared_ptr<Record> record = entry->create();
  Reflected(dynamic_cast<void*>(record.get()), *entry->info).Read(fields, context);
  return record;
}

}  // namespace kivo
