// The entry to the interface: UIManager::GetModule<UIControlModule>()->HideAllPopups().
#pragma once

#include <vector>

#include "engine/object/references.h"

namespace kivo {

class UIModule : public Component {
 public:
  virtual void Initialize() {}  // can look up only the modules listed before this one
  virtual void Destroy() {}
};

class UIManager final : public Component {
 public:
  static void Describe(Class<UIManager>& c);

  // By exact class. Logs an error and returns an empty Ref when there is no such module, or no interface yet.
  template <std::derived_from<UIModule> T>
  static Ref<T> GetModule() {
    T* const module = FindModule<T>();
    if (!module) ReportMissing(typeid(T));
    return module;
  }

  // For callers that also run without an interface.
  template <std::derived_from<UIModule> T>
  static T* FindModule() {
    return static_cast<T*>(Find(typeid(T)));
  }

  static void AddModule(UIModule& module);

  void OnAwake() override;
  void OnDestroy() override;

 private:
  static UIModule* Find(const std::type_info& type);
  static void ReportMissing(const std::type_info& type);

  std::vector<Ref<UIModule>> modules_;
  std::vector<Ref<UIModule>> registered_;
};

}  // namespace kivo
