// Carry out the requests placed on bird records: Equip, UnEquip and Upgrade.
#pragma once

#include "entities/contexts.h"

namespace kivo {

struct MetaBirdsSystems : Feature {
  explicit MetaBirdsSystems(Contexts& contexts);
};

}  // namespace kivo
