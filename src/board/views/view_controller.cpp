/*
 * Ties a view's root object to its entity through EntityLink, and activates that object when
 * shown.
 */
#include "board/views/view_controller.h"

#include "engine/object/object.h"
#include "entities/contexts.h"
#include "entities/entity_link.h"

namespace kivo {

void ViewController::Link(GameEntity& entity) { EntityLink::Link(Owner(), entity); }

void ViewController::Show() { Owner().SetActive(true); }

}  // namespace kivo
