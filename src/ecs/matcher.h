// Matchers say which entities belong to a group; triggers say which of its changes a collector wants.
#pragma once

#include <concepts>
#include <initializer_list>

#include "ecs/component_kind.h"

namespace kivo {

// A matcher without its entity type.
struct ComponentFilter {
  ComponentMask allOf;
  ComponentMask anyOf;
  ComponentMask noneOf;

  constexpr bool Accepts(const ComponentMask& components) const {
    return components.Covers(allOf) && (anyOf.Empty() || components.Overlaps(anyOf)) && !components.Overlaps(noneOf);
  }
  constexpr bool operator==(const ComponentFilter&) const = default;

  // The index of the one kind that this filter asks for. Throws when it asks for anything else.
  int SingleKind() const;
};

enum class GroupEvent { Added, Removed, AddedOrRemoved };

template <class E>
struct Trigger;

// A value: equal matchers give the same group. The matchers that are combined must each name one kind.
template <class E>
class Matcher {
 public:
  constexpr explicit Matcher(int index) { filter_.allOf.Set(index); }
  constexpr explicit Matcher(const ComponentFilter& filter) : filter_(filter) {}

  template <std::same_as<Matcher>... Kinds>
  Matcher AnyOf(const Kinds&... kinds) const {
    Matcher narrowed = *this;
    (narrowed.filter_.anyOf.Set(kinds.Index()), ...);
    return narrowed;
  }

  template <std::same_as<Matcher>... Kinds>
  Matcher NoneOf(const Kinds&... kinds) const {
    Matcher narrowed = *this;
    (narrowed.filter_.noneOf.Set(kinds.Index()), ...);
    return narrowed;
  }

  // Replacing a component that the matcher asks for counts as added, and never as removed.
  Trigger<E> Added() const { return {*this, GroupEvent::Added}; }
  Trigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
  Trigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

  int Index() const { return filter_.SingleKind(); }
  constexpr const ComponentFilter& Filter() const { return filter_; }
  constexpr bool operator==(const Matcher&) const = default;

 private:
  ComponentFilter filter_;
};

template <class E>
struct Trigger {
  Trigger(const Matcher<E>& of, GroupEvent on = GroupEvent::Added) : matcher(of), event(on) {}

  Matcher<E> matcher;
  GroupEvent event;
};

// The base of a context's matcher class, which adds one matcher for each kind of component.
template <class E>
struct Matchers {
  template <std::same_as<Matcher<E>>... Kinds>
  static Matcher<E> AllOf(const Kinds&... kinds) {
    return AllOf({kinds.Index()...});
  }
  template <std::same_as<Matcher<E>>... Kinds>
  static Matcher<E> AnyOf(const Kinds&... kinds) {
    return AnyOf({kinds.Index()...});
  }

  static Matcher<E> AllOf(std::initializer_list<int> indices) { return Of(&ComponentFilter::allOf, indices); }
  static Matcher<E> AnyOf(std::initializer_list<int> indices) { return Of(&ComponentFilter::anyOf, indices); }

 private:
  static Matcher<E> Of(ComponentMask ComponentFilter::*part, std::initializer_list<int> indices) {
    ComponentFilter filter;
    for (const int index : indices) (filter.*part).Set(index);
    return Matcher<E>(filter);
  }
};

}  // namespace kivo
