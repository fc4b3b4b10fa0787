// Fills its object with entries made from templates, and keeps removed ones for reuse.
#pragma once

#include <deque>
#include <functional>

#include "engine/object/object.h"
#include "engine/object/template.h"

namespace kivo {

// For components inside an entry that want to know when it comes and goes.
class IUIListElement {
 public:
  virtual ~IUIListElement() = default;
  virtual void Showed() = 0;
  virtual void Pooled() = 0;
};

class UIListController final : public Component {
 public:
  using EntryCallback = std::function<void(Object&)>;

  static void Describe(Class<UIListController>& c);

  // Replaces the entries. `onCreate` is given the index and the entry's T: a component, or the Object itself.
  template <class T = Object>
  void CreateList(size_t count, const std::function<void(int, std::type_identity_t<T>&)>& onCreate,
                  const EntryCallback& onElementPooled = {}, int templateIndex = 0) {
    ClearList(onElementPooled);
    for (int i = 0; i < static_cast<int>(count); ++i)
      AddElement<T>([&](T& entry) { onCreate(i, entry); }, templateIndex);
  }

  template <class T = Object>
  void AddElement(const std::function<void(std::type_identity_t<T>&)>& onCreate, int templateIndex = 0,
                  bool addToFront = false) {
    Object& entry = Place(templateIndex, addToFront);
    if constexpr (std::is_same_v<T, Object>) {
      onCreate(entry);
    } else {
      onCreate(entry.Get<T>());
    }
    Tell(entry, &IUIListElement::Showed);
  }

  void RemoveElement(Object& instance);
  void ClearList(const EntryCallback& onElementPooled = {});

  // Entries are numbered in the order they were added, wherever they were put.
  int Length() const { return static_cast<int>(listElements_.size()); }
  Object& Item(int index) const { return *At(listElements_, index, "The list").instance; }

 private:
  struct Element {
    Ref<Object> instance;
    int templateIndex;
  };

  Object& Place(int templateIndex, bool addToFront);
  static void Tell(Object& entry, void (IUIListElement::*notice)());

  std::vector<Template> templates_;
  OrderedMap<int, std::deque<Ref<Object>>> objectPool_;  // by template index
  std::vector<Element> listElements_;
};

}  // namespace kivo
