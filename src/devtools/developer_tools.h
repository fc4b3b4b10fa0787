// Switches on what a player never sees: the console with its corner trigger, and the snapshot tool.
#pragma once

namespace kivo {

class ConsoleCommands;

void StartDeveloperTools(ConsoleCommands commands);

}  // namespace kivo
