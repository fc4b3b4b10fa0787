#include "app/registration.h"

namespace kivo {

// Each of these lies in the register.cpp of the folder it is named after.
void RegisterEngineObject(ClassRegistry&);

void RegisterClasses(ClassRegistry& classes) {
  // The order does not matter.
  RegisterEngineObject(classes);
}

}  // namespace kivo
