// Gives game entities their views, out of the object pool, and takes them back: GameServices::View().
#pragma once

#include "entities/fwd.h"
#include "frame/services/service.h"

namespace kivo {

class IViewService {
 public:
  virtual ~IViewService() = default;

  // Makes the view from the entity's Prefab, links it, registers its listeners and shows it.
  // Throws, leaving the entity without a view, when there is no such template.
  virtual void AddView(GameEntity& entity) = 0;

  virtual void ReturnView(GameEntity& entity) = 0;
};

class ViewServiceWithPool final : public AbstractService, public IViewService {
 public:
  void AddView(GameEntity& entity) override;
  void ReturnView(GameEntity& entity) override;
};

}  // namespace kivo
