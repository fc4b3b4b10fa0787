/*
 * Starts programs with posix_spawnp and collects how they ended. RunProcess sends the child's
 * output to two files in memory, waits, then reads them back; LaunchProcess discards the output
 * and leaves the waiting to a detached thread.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <optional>
#include <thread>

#include "core/error.h"
#include "core/file_descriptor.h"

namespace kivo {
namespace {

constexpr int kSignalExitBase = 128;

// The command is a copy because posix_spawnp wants mutable strings; the argument pointers point
// into it.
std::optional<pid_t> Spawn(CommandLine command, const std::filesystem::path& directory, const FileDescriptor& output,
                           const FileDescriptor& errors) {
  if (command.empty()) return std::nullopt;
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in this order. The copies made here lose the close-on-exec flag,
  // so they survive into the program, and they must be made before the originals are closed below.
  posix_spawn_file_actions_adddup2(&actions, output.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.Get(), STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Keeps the game's other open files out of the child.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failure == 0 ? std::optional(child) : std::nullopt;
}

int WaitForExit(pid_t child) {
  int status = 0;
  // A signal to this process can interrupt the wait, which then has to be repeated.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by signal 9 gives 128 + 9 = 137.
  return WIFSIGNALED(status) ? kSignalExitBase + WTERMSIG(status) : WEXITSTATUS(status);
}

std::string ReadFromStart(const FileDescriptor& file) {
  std::string text;
  std::array<char, 4096> block{};
  while (true) {
    // The child's writes moved the file position it shares with this descriptor, so the offset is
    // given explicitly. For 5000 bytes the reads return 4096, 904 and then 0.
    const ssize_t count = pread(file.Get(), block.data(), block.size(), static_cast<off_t>(text.size()));
    if (count <= 0) return text;
    text.append(block.data(), static_cast<std::size_t>(count));
  }
}

}  // namespace

ProcessResult RunProcess(const CommandLine& command, const std::filesystem::path& workingDirectory) {
  // Files in memory never fill up as pipes do, so the child cannot block on them however much it writes.
  const FileDescriptor output(memfd_create("output", MFD_CLOEXEC));
  const FileDescriptor errors(memfd_create("errors", MFD_CLOEXEC));
  const auto child = output && errors ? Spawn(command, workingDirectory, output, errors) : std::nullopt;
  if (!child) throw Error("Cannot start \"{}\"", command.empty() ? "" : command.front());
  // Braces evaluate from left to right, so the child has ended before its files are read.
  return {WaitForExit(*child), ReadFromStart(output), ReadFromStart(errors)};
}

bool LaunchProcess(const CommandLine& command) {
  const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
  const auto child = nowhere ? Spawn(command, {}, nowhere, nowhere) : std::nullopt;
  if (child) std::thread(WaitForExit, *child).detach();  // A child that nobody waits for lingers as a zombie.
  return child.has_value();
}

}  // namespace kivo
