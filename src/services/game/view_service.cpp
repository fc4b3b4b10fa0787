/*
 * Takes an entity's view object out of the pool, ties it to the entity and shows it, and later
 * undoes those ties in order before the object goes back. AddView links the controller before any
 * listener or behaviour sees the entity, and shows the view last. ReturnView deregisters the
 * listeners while the entity still has its view.
 */
#include "services/game/view_service.h"

#include "board/views/view_controller.h"
#include "entities/contexts.h"
#include "entities/entity_link.h"
#include "frame/pools/engine_object_pool.h"
#include "services/game/entity_behaviour.h"

namespace kivo {
namespace {

// A list of its own, since a listener may add components.
std::vector<IEventListener*> ListenersOn(const Object& view) {
  std::vector<IEventListener*> listeners;
  for (Component* component : view.Components()) {
    if (auto* listener = dynamic_cast<IEventListener*>(component)) listeners.push_back(listener);
  }
  return listeners;
}

}  // namespace

void ViewServiceWithPool::AddView(GameEntity& entity) {
  Object* view = EngineObjectPool::Instance().GetObject(entity.prefab().path);
  if (!view) throw Error("There is no view template '{}'", entity.prefab().path);
  view->SetPosition(Vec3(1, 1, 1));
  view->SetLocalRotation(0);

  ViewController& controller = view->GetOrAdd<ViewController>();
  entity.AddView(&controller);
  controller.Link(entity);
  for (IEventListener* listener : ListenersOn(*view)) listener->RegisterListeners(entity);
  InitializeEntityBehaviours(*view);
  controller.Show();
}

void ViewServiceWithPool::ReturnView(GameEntity& entity) {
  const Ref<ViewController> controller = entity.view().controller;
  if (!controller) {  // The object was destroyed along with its parent.
    entity.RemoveView();
    return;
  }
  // Taken before RemoveView, because the object is still needed for the pool after the entity has
  // let go of its controller.
  Object& view = controller->Owner();
  // The list is gathered anew, so it also reaches listeners that were put on the object after
  // AddView.
  for (IEventListener* listener : ListenersOn(view)) listener->DeregisterListeners(entity);
  EntityLink::Unlink(view);
  entity.RemoveView();
  EngineObjectPool::Instance().PoolObject(view);
}

}  // namespace kivo
