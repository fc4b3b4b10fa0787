// All systems of the shop. Time passes before purchases are taken, so an offer that has just run out is not sold.
#pragma once

#include "entities/contexts.h"

namespace kivo {

struct ShopSystems : Feature {
  explicit ShopSystems(Contexts& contexts);
};

}  // namespace kivo
