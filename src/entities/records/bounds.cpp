/*
 * Registers the two stored vectors; corners and size derive from them.
 */
#include "entities/records/bounds.h"

#include "core/class.h"

namespace kivo {

void Bounds::Describe(Class<Bounds>& c) {
  c.Field("center", &Bounds::center);
  c.Field("extents", &Bounds::extents);
}

}  // namespace kivo
