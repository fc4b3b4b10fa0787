// Base of the views of everything on the board. It follows its entity's position, rotation and scale, and goes back
// to the pool when the entity is destroyed. A derived view adds its own listeners with Hold, after the base's.
#pragma once

#include "board/views/view_controller.h"
#include "ecs/listeners.h"
#include "entities/listeners.h"

namespace kivo {

class GameElementViewController : public ViewController,
                                  public IEventListener,
                                  public IPositionListener,
                                  public IScaleListener,
                                  public IRotationListener,
                                  public IDestroyedListener,
                                  public IDestroyViewListener {
 public:
  void Show() override;
  virtual void Hide();

  void RegisterListeners(GameEntity& entity) override;
  void DeregisterListeners(GameEntity& entity) override;

  void OnPosition(GameEntity& entity, Vec3 value) override;
  void OnScale(GameEntity& entity, Vec3 value) final;
  void OnRotation(GameEntity& entity, Vec3 value) final;
  void OnDestroyed(GameEntity&) override { Hide(); }
  void OnDestroyView(GameEntity&) override { Hide(); }

 protected:
  // Until the view is deregistered.
  void Hold(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

  GameEntityRef gameEntity_;

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace kivo
