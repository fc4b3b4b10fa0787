/*
 * Loads, saves and looks up the members of an object through its class description, without
 * knowing its C++ type. A Reflected pairs an untyped object pointer with a ClassInfo, and Base()
 * moves both up one level together, so a member is given a pointer that fits the class declaring
 * it. Read matches JSON names against that chain and then runs the hooks, while Write gathers the
 * chain into one flat object.
 */
#include "core/class_info.h"

#include "core/string_utils.h"

namespace kivo {
namespace {

[[noreturn]] void Refuse(const MemberInfo& member, std::string_view operation) {
  throw Error("The {} '{}' cannot be {}", ToLower(EnumName(member.kind)), member.name, operation);
}

}  // namespace

MemberInfo::~MemberInfo() = default;
Value MemberInfo::Get(void*) const { Refuse(*this, "read"); }
void MemberInfo::Read(void*, const Json&, const ReadContext&) const { Refuse(*this, "loaded"); }
Json MemberInfo::Write(void*) const { Refuse(*this, "saved"); }
void MemberInfo::CopyTo(void*, void*) const { Refuse(*this, "copied"); }
void MemberInfo::Assign(void*, const void*) const { Refuse(*this, "assigned"); }
void MemberInfo::Invoke(void*, const Json&) const { Refuse(*this, "called"); }

ClassInfo::ClassInfo(const std::type_info& type) : type(type), name(TypeName(type)) {}
ClassInfo::ClassInfo(ClassInfo&&) noexcept = default;
ClassInfo::~ClassInfo() = default;
// Takes ownership. The returned reference stays valid while `members` grows, since the vector
// moves only the pointers.
MemberInfo& ClassInfo::Add(MemberInfo* adopted) { return *members.emplace_back(adopted); }

// `toBase` must be set wherever `base` is. The empty result at the root is what ends the loop in
// Find.
Reflected Reflected::Base() const {
  return info_->base ? Reflected(info_->toBase(object_), *info_->base) : Reflected();
}

// The most derived class is searched first, so its member hides one of the same name in a base.
BoundMember Reflected::Find(MemberInfo::Kind kind, std::string_view name, bool ignoreCase) const {
  for (Reflected level = *this; level; level = level.Base()) {
    for (const auto& member : level.info_->members) {
      if (member->kind != kind) continue;
      if (ignoreCase ? EqualsIgnoreCase(member->name, name) : member->name == name)
        return {member.get(), level.object_};
    }
  }
  return {};
}

BoundMember Reflected::FindReadable(std::string_view name) const {
  const BoundMember property = Find(MemberInfo::Kind::Property, name);
  return property ? property : FindField(name);
}

void Reflected::Read(const Json& json, const ReadContext& context) const {
  // Null leaves the object as it is, and the hooks do not run either.
  if (json.IsNull()) return;
  for (const Json::Member& member : json.Members()) {
    BoundMember field = FindField(member.name);
    if (!field) field = Find(MemberInfo::Kind::Field, member.name, /*ignoreCase=*/true);
    if (field) {
      Within(member.name, [&] { field.info->Read(field.object, member.value, context); });
    } else if (context.strict) {
      throw Error("{} has no field '{}' (it has:{})", info_->name, member.name, FieldNames());
    }
  }
  RunAfterRead();
}

void Reflected::RunAfterRead() const {
  // Base hooks go first, so a derived hook can rely on what they have set up.
  if (const Reflected base = Base()) base.RunAfterRead();
  if (info_->afterRead) info_->afterRead->Invoke(object_, {});
}

Json Reflected::Write() const {
  Json json = info_->base ? Base().Write() : Json::Object();
  for (const auto& member : info_->members) {
    if (member->kind == MemberInfo::Kind::Field && member->saved) json[member->name] = member->Write(object_);
  }
  return json;
}

std::string Reflected::FieldNames() const {
  std::string names = info_->base ? Base().FieldNames() : "";
  for (const auto& member : info_->members) {
    if (member->kind == MemberInfo::Kind::Field) names.append(" ").append(member->name);
  }
  return names;
}

}  // namespace kivo
