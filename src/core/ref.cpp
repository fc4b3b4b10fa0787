#include "core/ref.h"

#include <string_view>

#include "core/error.h"

namespace kivo {

void Life::Free(Cell* cell) { delete cell; }

void ThrowEmptyRef(const char* signature, bool wasSet) {
  // The signature ends in "T = Name]". It stands in for typeid, which an incomplete type does not have.
  std::string_view name = signature;
  name = name.substr(name.rfind("= ") + 2);
  name.remove_suffix(1);
  throw Error("A reference to {} was used {}", name, wasSet ? "after its target was destroyed" : "while empty");
}

}  // namespace kivo
