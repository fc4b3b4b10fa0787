/*
 * Maps ids to objects, first from the UITarget components below a root, then from targets that are
 * given an id later. The map holds Refs, so an entry can outlast its object.
 */
#include "ui/framework/ui_target_module.h"

#include "core/log.h"

namespace kivo {

void UITarget::Describe(Class<UITarget>& c) {
  c.Base<Component>();
  c.Field("id", &UITarget::id_);
}

void UITarget::SetId(std::string id) {
  id_ = std::move(id);
  // Without a module the id is only stored, and a later Initialize picks it up if the target lies
  // below the root.
  if (const Ref<UITargetModule> targets = UIManager::GetModule<UITargetModule>()) targets->SetTarget(id_, Owner());
}

void UITargetModule::Describe(Class<UITargetModule>& c) {
  c.Base<UIModule>();
  c.Field("targetRoot", &UITargetModule::targetRoot_);
}

void UITargetModule::Initialize() {
  targetDict_.clear();
  for (const UITarget* target : targetRoot_->FindAllInChildren<UITarget>(Include::Inactive)) {
    // emplace keeps the first holder of an id, so a duplicate is logged and changes nothing.
    if (target->GetId().empty() || targetDict_.emplace(target->GetId(), target->Owner()).second) continue;
    Log::Error("{}: another interface target has the id '{}'", target->Owner().Path(), target->GetId());
  }
}

Object* UITargetModule::GetTransform(std::string_view id) const {
  const auto target = targetDict_.find(id);
  return target == targetDict_.end() ? nullptr : target->second.Get();
}

// Here the last caller wins: an id already listed is pointed at the new object without an error.
void UITargetModule::SetTarget(std::string id, Object& target) { targetDict_[std::move(id)] = target; }

}  // namespace kivo
