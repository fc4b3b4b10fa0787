/*
 * Builds each list element from a pooled handle and a pooled instance of its template, and takes
 * the two apart again on removal. Created runs while the element is being added, before the caller
 * can chain OnCreate; on removal, Destroyed runs before the OnDestroy action.
 */
#include "frame/pools/list_controller.h"

namespace kivo {

ListElementHandle& ListElementHandle::OnCreate(const std::function<void(Object&)>& action) {
  if (action) action(Instance());
  return *this;
}

ListElementHandle& ListElementHandle::OnDestroy(std::function<void(Object&)> action) {
  onDestroyAction_ = std::move(action);
  return *this;
}

ListElementHandle& ListElementHandle::ToFront() {
  Instance().SetAsFirstSibling();
  return *this;
}

void ListElementHandle::Initialize(Ref<Object> go, Template resource) {
  go_ = std::move(go);
  resource_ = std::move(resource);
  // A reused instance still has its old place among its siblings, so it is moved behind the
  // elements added earlier.
  go_->SetAsLastSibling();
  go_->SetActive(true);
  for (IListElement* element : go_->FindAllInChildren<IListElement>()) element->Created();
}

void ListElementHandle::Destroy() {
  if (!go_) return;
  for (IListElement* element : go_->FindAllInChildren<IListElement>()) element->Destroyed();
  // The action is taken out before it runs, so it cannot run twice. The instance is checked again
  // because a Destroyed callback may have destroyed it.
  if (const auto action = std::exchange(onDestroyAction_, {}); action && go_) action(*go_);
}

void ListController::Describe(Class<ListController>& c) {
  c.Base<Component>();
  c.Field("templates", &ListController::templates_);
}

ListElementHandle& ListController::AddElementWithIndex(int index) {
  // A list without templates throws here even for index 0, and so for AddElement.
  if (index < 0 || index >= std::ssize(templates_))
    throw Error("The list {} has no template {}", Owner().Path(), index);
  return AddElementWithResource(templates_[index]);
}

ListElementHandle& ListController::AddElementWithResource(const Template& resource) {
  const Handle handle = elementHandlePool_.Get();
  handle->Initialize(PoolOf(resource).Get(), resource);
  currentList_.push_back(handle);
  return *handle;
}

void ListController::RemoveElement(ListElementHandle& handle) {
  const auto listed = std::ranges::find(currentList_, &handle, &Handle::get);
  if (listed == currentList_.end()) return;
  // Unlisted first, because the callbacks may change the list or remove this element again.
  const Handle removed = *listed;
  currentList_.erase(listed);
  handle.Destroy();
  if (handle.go_) PoolOf(handle.resource_).Pool(handle.go_);
  // Last, because pooling resets the handle, and the line above still needs its instance and
  // template.
  elementHandlePool_.Pool(removed);
}

// Goes from the back because the pools hand out last in, first out: after A, B, C of one template
// are cleared, the next three adds get A, B, C again.
void ListController::ClearList() {
  while (!currentList_.empty()) RemoveElement(*currentList_.back());
}

ListController::InstancePool& ListController::PoolOf(const Template& resource) {
  std::unique_ptr<InstancePool>& pool = resourcePool_[resource];
  if (!pool)
    pool = std::make_unique<InstancePool>([this, resource] { return Ref<Object>(CreateInstance(resource)); },
                                          ResetInstance);
  return *pool;
}

Object& ListController::CreateInstance(const Template& resource) const {
  Object& instance = resource.InstantiateInactive(&Owner());
  // Set at creation only; a reused instance keeps the scale and position it was removed with.
  instance.SetLocalScale(Vec3(1));
  instance.SetLocalPosition(Vec3(0));
  return instance;
}

}  // namespace kivo
