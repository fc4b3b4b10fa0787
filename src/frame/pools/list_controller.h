// A list of like elements below its object. Removed elements wait, inactive and unchanged, for the next add.
//
//   rewards.AddElement().OnCreate<RewardViewModel>([&](RewardViewModel& view) { view.Show(reward); });
#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "core/ordered_map.h"
#include "engine/object/object.h"
#include "engine/object/template.h"
#include "frame/pools/object_pool.h"

namespace kivo {

class ListController : public Component {
 public:
  // For components of an element, or of its active descendants, that want to know when it comes and goes.
  class IListElement {
   public:
    virtual ~IListElement() = default;
    virtual void Created() = 0;
    virtual void Destroyed() = 0;
  };

  // Keeps its address for as long as the list lives, but is reused once its element has been removed.
  class ListElementHandle {
   public:
    Object& Instance() const { return *go_; }
    const Template& Resource() const { return resource_; }

    // These run the action at once. When the element has no T, the second passes null and the third throws.
    ListElementHandle& OnCreate(const std::function<void(Object&)>& action);
    template <class T>
    ListElementHandle& OnCreate(const std::function<void(T*)>& action) {
      if (action) action(Instance().Find<T>());
      return *this;
    }
    template <class T>
    ListElementHandle& OnCreate(const std::function<void(T&)>& action) {
      if (action) action(Instance().Get<T>());
      return *this;
    }

    // Runs when the element is removed. Replaces an earlier action.
    ListElementHandle& OnDestroy(std::function<void(Object&)> action);
    ListElementHandle& ToFront();

   private:
    friend class ListController;
    void Initialize(Ref<Object> go, Template resource);
    void Destroy();
    void Reset() { *this = {}; }

    Ref<Object> go_;
    Template resource_;
    std::function<void(Object&)> onDestroyAction_;
  };

  static void Describe(Class<ListController>& c);

  // In the order of adding, which ToFront and Sort do not change.
  int Length() const { return static_cast<int>(currentList_.size()); }
  ListElementHandle& Item(int index) const { return *At(currentList_, index, "The list"); }

  ListElementHandle& AddElement() { return AddElementWithIndex(0); }
  ListElementHandle& AddElementWithIndex(int index);
  ListElementHandle& AddElementWithResource(const Template& resource);
  void RemoveElement(ListElementHandle& handle);  // ignores one that is not in the list
  void ClearList();

  // Orders the elements on screen. Equal keys keep the order of adding.
  template <std::invocable<ListElementHandle&> KeySelector>
  void Sort(KeySelector keySelector, bool desc = false) {
    std::vector<Handle> sorted = currentList_;
    std::ranges::stable_sort(sorted, [&](const Handle& a, const Handle& b) {
      return desc ? keySelector(*b) < keySelector(*a) : keySelector(*a) < keySelector(*b);
    });
    for (const Handle& handle : sorted) handle->Instance().SetAsLastSibling();
  }

 private:
  using Handle = std::shared_ptr<ListElementHandle>;
  using InstancePool = ObjectPool<Ref<Object>>;

  InstancePool& PoolOf(const Template& resource);
  Object& CreateInstance(const Template& resource) const;
  static void ResetInstance(Ref<Object>& instance) { instance->SetActive(false); }

  std::vector<Template> templates_;  // the first is the default
  ObjectPool<Handle> elementHandlePool_{[] { return std::make_shared<ListElementHandle>(); },
                                        [](Handle& handle) { handle->Reset(); }};
  OrderedMap<Template, std::unique_ptr<InstancePool>> resourcePool_;
  std::vector<Handle> currentList_;
};

using ListElementHandle = ListController::ListElementHandle;

}  // namespace kivo
