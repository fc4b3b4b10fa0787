/*
 * Walks the bits of allOf, keeping the last index, which is the answer only when the count is one.
 */
#include "ecs/matcher.h"

#include "ecs/errors.h"

namespace kivo {

int ComponentFilter::SingleKind() const {
  int kind = 0;
  int count = 0;
  allOf.ForEach([&](int index) {
    kind = index;
    ++count;
  });
  if (count != 1 || !anyOf.Empty() || !noneOf.Empty()) {
    throw EntityError("Only matchers of a single kind of component can be combined");
  }
  return kind;
}

}  // namespace kivo
