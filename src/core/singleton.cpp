/*
 * Registers the one running scope and, when it ends, destroys what was made in it, newest first.
 */
#include "core/singleton.h"

#include "core/error.h"
#include "core/type_name.h"

namespace kivo {
namespace {
AppScope* current = nullptr;
}

AppScope::AppScope() {
  if (current) throw Error("An application is already running in this process");
  current = this;
}

AppScope::~AppScope() {
  while (!destructors_.empty()) {
    const auto destroy = destructors_.back();
    // Popped before the call, since a destructor may make another singleton, which joins this list
    // and is destroyed too.
    destructors_.pop_back();
    destroy();
  }
  current = nullptr;
}

bool AppScope::Exists() { return current != nullptr; }

AppScope& AppScope::Current(const std::type_info& neededFor) {
  if (!current) throw Error("{} was asked for while no application is running", TypeName(neededFor));
  return *current;
}

}  // namespace kivo
