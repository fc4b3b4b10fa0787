// What a class has said about itself (see class.h), and an object seen through that description.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/value.h"

namespace kivo {

// One field, property or action. Operations that its kind does not have throw.
class MemberInfo {
 public:
  enum class Kind { Field, Property, Action };

  MemberInfo(Kind kind, std::string_view name, const std::type_info& type) : kind(kind), name(name), type(type) {}
  virtual ~MemberInfo();

  virtual Value Get(void* object) const;
  virtual void Read(void* object, const Json& json, const ReadContext& context) const;
  virtual Json Write(void* object) const;
  virtual void CopyTo(void* object, void* value) const;  // `value` points to a `type`
  virtual void Assign(void* object, const void* value) const;
  virtual void Invoke(void* object, const Json& argument) const;

  // For a field that is read from files but never written to them.
  void NotSaved() { saved = false; }

  const Kind kind;
  const std::string_view name;
  const std::type_info& type;  // of the value, or of an action's argument (void without one)
  bool saved = true;
};

struct ClassInfo {
  explicit ClassInfo(const std::type_info& type);
  ClassInfo(ClassInfo&&) noexcept;
  ~ClassInfo();
  MemberInfo& Add(MemberInfo* adopted);

  const std::type_info& type;
  std::string name;
  const ClassInfo* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  std::vector<std::unique_ptr<MemberInfo>> members;
  std::unique_ptr<MemberInfo> afterRead;
};

// A member together with the object it belongs to. False when a look-up found nothing.
struct BoundMember {
  const MemberInfo* info = nullptr;
  void* object = nullptr;

  explicit operator bool() const { return info != nullptr; }
  Value Get() const { return info->Get(object); }
  void Invoke(const Json& argument = {}) const { info->Invoke(object, argument); }
};

// Does not own the object. Look-ups include the base classes.
class Reflected {
 public:
  Reflected() = default;
  Reflected(void* object, const ClassInfo& info) : object_(object), info_(&info) {}

  explicit operator bool() const { return info_ != nullptr; }
  const ClassInfo& Info() const { return *info_; }

  BoundMember FindField(std::string_view name) const { return Find(MemberInfo::Kind::Field, name); }
  BoundMember FindAction(std::string_view name) const { return Find(MemberInfo::Kind::Action, name); }
  BoundMember FindReadable(std::string_view name) const;  // a property, or else a field

  // Members match fields exactly, then ignoring case; absent ones keep their value. Then the AfterRead hooks run.
  void Read(const Json& json, const ReadContext& context) const;
  Json Write() const;

 private:
  Reflected Base() const;
  BoundMember Find(MemberInfo::Kind kind, std::string_view name, bool ignoreCase = false) const;
  void RunAfterRead() const;
  std::string FieldNames() const;

  void* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
};

}  // namespace kivo
