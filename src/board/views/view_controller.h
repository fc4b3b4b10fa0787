// The root of the object that shows a game entity. Views are pooled, so the same one serves another entity later:
// whatever it keeps about an entity must be set again in RegisterListeners.
#pragma once

#include "engine/object/component.h"
#include "entities/fwd.h"

namespace kivo {

class IView {
 public:
  virtual void Link(GameEntity& entity) = 0;
  virtual void Show() = 0;

 protected:
  ~IView() = default;
};

// For any component on a view's root object that follows the entity.
class IEventListener {
 public:
  virtual void RegisterListeners(GameEntity& entity) = 0;
  virtual void DeregisterListeners(GameEntity& entity) = 0;

 protected:
  ~IEventListener() = default;
};

class ViewController : public Component, public IView {
 public:
  void Link(GameEntity& entity) override;
  void Show() override;
};

}  // namespace kivo
