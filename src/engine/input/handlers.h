// Finding and calling the components that handle an event.
#pragma once

#include "core/log.h"
#include "engine/object/object.h"

namespace kivo {

// The nearest object, from `object` upwards, with an enabled handler that `accepts`.
template <class Handler>
Object* FindHandling(Object* object, auto accepts) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->Components()) {
      Handler* const handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
      if (handler && accepts(*handler)) return object;
    }
  }
  return nullptr;
}

// Calls every enabled handler of the object, if it still exists. One that throws does not stop the others.
template <class Handler, class... Parameters, class... Arguments>
void SendTo(const Ref<Object>& object, void (Handler::*event)(Parameters...), const Arguments&... arguments) {
  if (!object) return;
  for (Component* component : std::vector(object->Components())) {
    Handler* const handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
    if (handler) Guarded("a handler of input", [&] { (handler->*event)(arguments...); });
  }
}

}  // namespace kivo
