// An axis-aligned box.
#pragma once

#include "core/vec.h"

namespace kivo {

template <class T>
class Class;

struct Bounds {
  Vec3 center{};
  Vec3 extents{};  // Half the size.

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.f; }

  static void Describe(Class<Bounds>& c);
};

}  // namespace kivo
