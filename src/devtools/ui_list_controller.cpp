#include "devtools/ui_list_controller.h"

#include "core/log.h"

namespace kivo {

void UIListController::Describe(Class<UIListController>& c) { c.Field("templates", &UIListController::templates_); }

void UIListController::RemoveElement(Object& instance) {
  const auto element = std::ranges::find_if(listElements_, [&](const Element& e) { return e.instance == &instance; });
  if (element == listElements_.end())
    return Log::Warning("{} cannot be pooled: it is not in the list", instance.Path());
  objectPool_[element->templateIndex].push_back(instance);
  listElements_.erase(element);
  instance.SetActive(false);
  Tell(instance, &IUIListElement::Pooled);
}

void UIListController::ClearList(const EntryCallback& onElementPooled) {
  while (Length() > 0) {
    Object& entry = Item(Length() - 1);
    RemoveElement(entry);
    if (onElementPooled) onElementPooled(entry);
  }
}

Object& UIListController::Place(int templateIndex, bool addToFront) {
  std::deque<Ref<Object>>& free = objectPool_[templateIndex];
  if (free.empty()) free.push_back(At(templates_, templateIndex, "templates").InstantiateInactive(&Owner()));
  Object& entry = *free.front();
  free.pop_front();
  listElements_.push_back({entry, templateIndex});
  addToFront ? entry.SetAsFirstSibling() : entry.SetAsLastSibling();
  entry.SetActive(true);
  return entry;
}

void UIListController::Tell(Object& entry, void (IUIListElement::*notice)()) {
  for (IUIListElement* element : entry.FindAllInChildren<IUIListElement>(Include::Inactive)) (element->*notice)();
}

}  // namespace kivo
