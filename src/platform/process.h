// Child processes. A command is a program, looked up on the PATH, and its arguments; no shell ever sees it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivo {

using CommandLine = std::vector<std::string>;

struct ProcessResult {
  int exitCode = 0;  // 128 plus the signal's number when a signal ended it.
  std::string output;
  std::string errors;
};

// Runs the command to its end with an empty standard input. Throws when it cannot be started.
ProcessResult RunProcess(const CommandLine& command, const std::filesystem::path& workingDirectory = {});

// Starts a command that may outlive the game, and does not wait for it. False when it cannot be started.
bool LaunchProcess(const CommandLine& command);

}  // namespace kivo
