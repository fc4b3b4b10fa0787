// Makes the objects of an expanded template.
#pragma once

#include "core/json.h"

namespace kivo {

class Object;

// The root is left inactive. After an error nothing is left behind.
Object& BuildObjects(const Json& tree, Object* parent);

}  // namespace kivo
