// Switches the parts of a panel by the flags of its properties.
#pragma once

#include "core/flags.h"
#include "engine/object/object.h"

namespace kivo {

template <class Flag>
void ShowParts(Flag shown, std::initializer_list<std::pair<std::type_identity_t<Flag>, Ref<Object>>> parts) {
  for (const auto& [flag, part] : parts) part->SetActive(HasFlag(shown, flag));
}

}  // namespace kivo
