/*
 * Turns each public call into an argument list for Run, which puts git in front, waits for the
 * process and returns its output or throws.
 */
#include "devtools/build_helpers/git.h"

#include "core/error.h"
#include "core/string_utils.h"
#include "platform/process.h"

namespace kivo {

std::string Git::GetBranchName() const {
  // On a detached HEAD git answers "HEAD" instead of a branch.
  const std::string output = Run({"rev-parse", "--abbrev-ref", "HEAD"});
  return output.substr(0, output.find('\n'));
}

void Git::GitAdd(const Paths& filePaths) const { Run({"add"}, filePaths); }

void Git::GitCommit(const std::string& commitMessage) const { Run({"commit", "-m", commitMessage}); }

void Git::GitPush() const { Run({"push"}); }

void Git::GitClean(const Paths& filePaths) const {
  // Without paths git would delete every untracked file.
  if (!filePaths.empty()) Run({"clean", "-f"}, filePaths);
}

// Git refuses a restore without paths, so an empty list throws.
void Git::GitRestore(const Paths& filePaths) const { Run({"restore"}, filePaths); }

std::string Git::Run(std::vector<std::string> arguments, const Paths& filePaths) const {
  CommandLine command = std::move(arguments);
  command.insert(command.begin(), "git");
  // Git takes everything after "--" as a path, even a name such as "-f".
  if (!filePaths.empty()) command.push_back("--");
  command.insert(command.end(), filePaths.begin(), filePaths.end());

  ProcessResult result = RunProcess(command, workingDirectory_);
  if (result.exitCode != 0) {
    // Some refusals, such as "nothing to commit", come on the standard output.
    const std::string& reason = result.errors.empty() ? result.output : result.errors;
    throw Error("git {} failed with exit code {}: {}", command[1], result.exitCode, Trim(reason));
  }
  // A member of a local is not moved implicitly; without std::move the output would be copied.
  return std::move(result.output);
}

}  // namespace kivo
