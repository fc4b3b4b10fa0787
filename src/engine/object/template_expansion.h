// Works "use", "with" and "set" (see template.h) into a plain tree of nodes.
#pragma once

#include "core/json.h"

namespace kivo {

Json ExpandTemplate(const Json& node);

// Keys that begin with a capital letter are components; all others are the node's own.
inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace kivo
