// A class describes itself in one function; templates, bindings, buttons, clips and JSON all read that description.
//
//   void CurrencyViewModel::Describe(Class<CurrencyViewModel>& c) {
//     c.Base<ViewModelBase>();
//     c.Field("currencyId", &CurrencyViewModel::currencyId_);  // set by the template, or saved
//     c.Property("Amount", &CurrencyViewModel::Amount);        // read by binders
//     c.Action("OnClick", &CurrencyViewModel::OnClick);        // called by buttons
//   }
//
// A class that adds nothing to its base needs no Describe. Names must be literals.
#pragma once

#include <functional>
#include <type_traits>

#include "core/class_info.h"

namespace kivo {

template <class T>
class Class;

template <class T>
const ClassInfo& ClassOf();

namespace detail {

template <class T, class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

// `Changed` is null, or a method to call after each write.
template <class T, class V, class Changed>
class DataField final : public MemberInfo {
 public:
  DataField(std::string_view name, V T::*member, Changed changed)
      : MemberInfo(Kind::Field, name, typeid(V)), member_(member), changed_(changed) {}

  void Read(void* object, const Json& json, const ReadContext& context) const override {
    ReadJson(json, In(object), context);
    Notify(object);
  }
  Json Write(void* object) const override { return ToJson(In(object)); }
  Value Get(void* object) const override {
    if constexpr (kCopyable)
      return In(object);
    else
      return MemberInfo::Get(object);
  }
  void CopyTo(void* object, void* value) const override {
    if constexpr (kCopyable)
      *static_cast<V*>(value) = In(object);
    else
      MemberInfo::CopyTo(object, value);
  }
  void Assign(void* object, const void* value) const override {
    if constexpr (kCopyable)
      In(object) = *static_cast<const V*>(value);
    else
      MemberInfo::Assign(object, value);
    Notify(object);
  }

 private:
  static constexpr bool kCopyable = std::is_copy_assignable_v<V>;
  V& In(void* object) const { return static_cast<T*>(object)->*member_; }
  void Notify(void* object) const {
    if constexpr (!std::is_null_pointer_v<Changed>) (static_cast<T*>(object)->*changed_)();
  }

  V T::*member_;
  Changed changed_;
};

template <class T, class Getter, class Setter>
class AccessorField final : public MemberInfo {
  using V = ValueOf<T, Getter>;

 public:
  AccessorField(std::string_view name, Getter get, Setter set)
      : MemberInfo(Kind::Field, name, typeid(V)), get_(get), set_(set) {}

  void Read(void* object, const Json& json, const ReadContext& context) const override {
    V value = From(object);
    ReadJson(json, value, context);
    Assign(object, &value);
  }
  Json Write(void* object) const override { return ToJson(From(object)); }
  Value Get(void* object) const override { return From(object); }
  void CopyTo(void* object, void* value) const override { *static_cast<V*>(value) = From(object); }
  void Assign(void* object, const void* value) const override {
    std::invoke(set_, *static_cast<T*>(object), *static_cast<const V*>(value));
  }

 private:
  V From(void* object) const { return std::invoke(get_, *static_cast<T*>(object)); }

  Getter get_;
  Setter set_;
};

template <class T, class Getter>
class Property final : public MemberInfo {
 public:
  Property(std::string_view name, Getter get)
      : MemberInfo(Kind::Property, name, typeid(ValueOf<T, Getter>)), get_(get) {}
  Value Get(void* object) const override { return std::invoke(get_, *static_cast<T*>(object)); }

 private:
  Getter get_;
};

template <class T, class Method, class Argument>
class Action final : public MemberInfo {
 public:
  Action(std::string_view name, Method method) : MemberInfo(Kind::Action, name, typeid(Argument)), method_(method) {}
  void Invoke(void* object, const Json& argument) const override {
    if constexpr (std::is_void_v<Argument>)
      std::invoke(method_, *static_cast<T*>(object));
    else
      std::invoke(method_, *static_cast<T*>(object), FromJson<Argument>(argument));
  }

 private:
  Method method_;
};

template <class Owner>
Owner* DescribingClass(void (*)(Class<Owner>&));

}  // namespace detail

template <class T>
class Class {
 public:
  explicit Class(ClassInfo& info) : info_(info) {}

  template <class B>
  void Base() {
    info_.base = &ClassOf<B>();
    info_.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
  }

  // A data member, optionally with a method to call after each write.
  template <class V, class Owner, class Changed = std::nullptr_t>
  requires std::is_object_v<V> MemberInfo& Field(std::string_view name, V Owner::*member, Changed changed = nullptr) {
    return info_.Add(new detail::DataField<T, V, Changed>(name, member, changed));
  }

  // A field behind a getter and a setter (methods, or functions that take the object first).
  template <class Getter, class Setter>
  requires(!std::is_member_object_pointer_v<Getter>) MemberInfo& Field(std::string_view name, Getter get, Setter set) {
    return info_.Add(new detail::AccessorField<T, Getter, Setter>(name, get, set));
  }

  // A method, a data member or a function of the object.
  template <class Getter>
  void Property(std::string_view name, Getter get) {
    info_.Add(new detail::Property<T, Getter>(name, get));
  }

  template <std::invocable<T&> Method>
  void Action(std::string_view name, Method method) {
    info_.Add(new detail::Action<T, Method, void>(name, method));
  }

  // The argument is authored beside the action's name, or given by the widget (a toggle's state).
  template <class Result, class Owner, class Argument>
  void Action(std::string_view name, Result (Owner::*method)(Argument)) {
    info_.Add(new detail::Action<T, decltype(method), std::remove_cvref_t<Argument>>(name, method));
  }

  // Runs each time the fields have been read from JSON.
  template <std::invocable<T&> Method>
  void AfterRead(Method method) {
    info_.afterRead.reset(new detail::Action<T, Method, void>("AfterRead", method));
  }

 private:
  ClassInfo& info_;
};

template <class T>
concept Described = requires {
  detail::DescribingClass(&T::Describe);
};

template <class T>
const ClassInfo& ClassOf() {
  static const ClassInfo info = [] {
    ClassInfo described(typeid(T));
    Class<T> c(described);
    using Owner = std::remove_pointer_t<decltype(detail::DescribingClass(&T::Describe))>;
    if constexpr (std::is_same_v<Owner, T>)
      T::Describe(c);
    else
      c.template Base<Owner>();
    return described;
  }();
  return info;
}

// Sees the object as its static type.
template <Described T>
Reflected Reflect(const T& object) {
  return {const_cast<T*>(&object), ClassOf<T>()};
}

template <Described T>
requires(!HasOwnJsonForm<T>) struct Codec<T> {
  static void Read(const Json& json, T& value, const ReadContext& context) { Reflect(value).Read(json, context); }
  static Json Write(const T& value) { return Reflect(value).Write(); }
};

}  // namespace kivo
