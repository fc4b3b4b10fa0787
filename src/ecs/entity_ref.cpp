/*
 * Throws the EntityError that EntityRef raises when dereferenced while empty.
 */
#include "ecs/entity_ref.h"

#include "ecs/errors.h"

namespace kivo {

void ThrowEmptyEntityRef() { throw EntityError("An entity was expected, but the handle is empty"); }

}  // namespace kivo
