/*
 * Keeps the registered modules on the current manager and finds them by exact class. OnAwake makes
 * this manager the current one before it adds the listed modules in order, because AddModule
 * registers with the current manager. OnDestroy calls Destroy on the registered modules in the
 * order they were added.
 */
#include "ui/framework/ui_manager.h"

#include "core/log.h"
#include "core/singleton.h"

namespace kivo {
namespace {

struct CurrentManager {
  Ref<UIManager> instance;
};

}  // namespace

void UIManager::Describe(Class<UIManager>& c) {
  c.Base<Component>();
  c.Field("modules", &UIManager::modules_);
}

void UIManager::OnAwake() {
  Singleton<CurrentManager>().instance = this;
  for (const Ref<UIModule>& module : modules_) Guarded("UIModule.Initialize", [&] { AddModule(*module); });
}

void UIManager::OnDestroy() {
  for (const Ref<UIModule>& module : registered_) {
    if (module) Guarded("UIModule.Destroy", [&] { module->Destroy(); });
  }
}

void UIManager::AddModule(UIModule& module) {
  if (Find(typeid(module))) throw Error("There are two modules of class {}", TypeName(typeid(module)));
  // The module is registered before Initialize runs, so it can already be found from there, and it
  // stays registered if Initialize throws.
  Singleton<CurrentManager>().instance->registered_.emplace_back(module);
  module.Initialize();
}

UIModule* UIManager::Find(const std::type_info& type) {
  const CurrentManager* const current = FindSingleton<CurrentManager>();
  // No manager awake yet and a manager that is gone both count as "not found".
  if (!current || !current->instance) return nullptr;
  for (const Ref<UIModule>& ref : current->instance->registered_) {
    if (UIModule* const module = ref.Get(); module && typeid(*module) == type) return module;
  }
  return nullptr;
}

void UIManager::ReportMissing(const std::type_info& type) { Log::Error("Module '{0}' not found", FullTypeName(type)); }

}  // namespace kivo
