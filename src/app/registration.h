// The one list of the classes that scenes and templates can name.
#pragma once

namespace kivo {

class ClassRegistry;

void RegisterClasses(ClassRegistry& classes);

}  // namespace kivo
