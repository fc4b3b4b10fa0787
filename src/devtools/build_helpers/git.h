// Runs git on a working copy, for build scripts. Each call blocks until git exits, and throws with git's own words
// when it fails. No path or message is ever read as an option or by a shell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivo {

class Git {
 public:
  using Paths = std::vector<std::string>;

  explicit Git(std::filesystem::path workingDirectory = std::filesystem::current_path())
      : workingDirectory_(std::move(workingDirectory)) {}

  std::string GetBranchName() const;
  void GitAdd(const Paths& filePaths) const;
  void GitCommit(const std::string& commitMessage) const;
  void GitPush() const;
  void GitClean(const Paths& filePaths) const;  // does nothing without paths
  void GitRestore(const Paths& filePaths) const;

 private:
  std::string Run(std::vector<std::string> arguments, const Paths& filePaths = {}) const;

  std::filesystem::path workingDirectory_;
};

}  // namespace kivo
