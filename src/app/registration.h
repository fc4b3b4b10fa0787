// The one list of the classes that scenes and templates can name, and of the features that offer console commands.
#pragma once

namespace kivo {

class ClassRegistry;
class ConsoleCommands;

void RegisterClasses(ClassRegistry& classes);
void RegisterCommands(ConsoleCommands& console);

}  // namespace kivo
