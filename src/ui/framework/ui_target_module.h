// A directory of named places on the interface, for tutorial markers and gameplay to point at.
// Flying objects have a directory of their own.
#pragma once

#include <map>
#include <string>

#include "ui/framework/ui_manager.h"

namespace kivo {

class UITarget final : public Component {
 public:
  static void Describe(Class<UITarget>& c);

  const std::string& GetId() const { return id_; }
  void SetId(std::string id);  // an id it had before still leads to it

 private:
  std::string id_;
};

class UITargetModule final : public UIModule {
 public:
  static void Describe(Class<UITargetModule>& c);

  void Initialize() override;  // lists the targets below the root; two with one id are an error

  Object* GetTransform(std::string_view id) const;  // null when there is none, or it is gone
  void SetTarget(std::string id, Object& target);

 private:
  Ref<Object> targetRoot_;
  std::map<std::string, Ref<Object>, std::less<>> targetDict_;
};

}  // namespace kivo
