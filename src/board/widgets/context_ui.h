// Small pieces of interface that hover over something on the board, such as a bird's count of runs. Each is an entity
// listed by its owner, and has an object only while the owner is on screen.
#pragma once

#include "board/views/view_controller.h"
#include "core/math.h"
#include "ecs/listeners.h"
#include "entities/fwd.h"

namespace kivo {

namespace ContextUIExtensions {
GameEntity& AddContextUI(GameEntity& owner, const std::string& path);  // the owner needs a UniqueId
void RemoveContextUI(GameEntity& owner, const std::string& path);      // the last with that template
bool HasContextUI(GameEntity& owner, const std::string& path);
}  // namespace ContextUIExtensions

// The root of a widget's template. Its pivot is put over the owner.
class ContextUIObject : public Component {
 public:
  void Show(GameEntity& owner);
  void Hide();
  virtual void RePosition(Vec2 viewportPoint);

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
  // Until the widget is hidden.
  void Hold(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

  GameEntityRef gameEntity_;

 private:
  std::vector<Subscription> subscriptions_;
};

// On an owner's view: where, from the owner's position, its widgets hang.
class ContextUIAnchorObject final : public Component, public IEventListener {
 public:
  static void Describe(Class<ContextUIAnchorObject>& c);
  void RegisterListeners(GameEntity& entity) override;
  void DeregisterListeners(GameEntity&) override {}

 private:
  Vec3 position_;
};

}  // namespace kivo
