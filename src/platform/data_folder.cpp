#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "core/error.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

// Empty when the variable is unset or relative, which XDG says to ignore.
fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

// Names tried for a named probe before the folder counts as taking no new file.
constexpr int kProbeNames = 100;

[[noreturn]] void CannotWrite(const fs::path& folder, int cause) {
  throw Error("Cannot write to the data folder {}: {}", folder.string(), std::generic_category().message(cause));
}

// The lock may well be writable in a folder that takes no new file, as after a chmod: a save could not make its
// files there. Unnamed, so that the check leaves nothing behind, even when the game is killed.
int CannotMakeFiles(const fs::path& folder) {
  if (const FileDescriptor probe(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)); probe) return 0;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  // A file system without unnamed files. Nothing else uses these names while the lock is held, so a file under one
  // is a probe that a kill left; anything else there, such as a folder, is passed over for the next name.
  for (int attempt = 1; attempt <= kProbeNames; ++attempt) {
    const fs::path probe = folder / (attempt == 1 ? std::string("lock.probe") : fmt::format("lock.probe-{}", attempt));
    unlink(probe.c_str());
    if (FileDescriptor(open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600))) {
      unlink(probe.c_str());
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

}  // namespace

fs::path HomeFolder() { return PathFromEnvironment("HOME"); }

fs::path DefaultDataFolder() {
  if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "kivo-farm";
  if (const fs::path home = HomeFolder(); !home.empty()) return home / ".local/share/kivo-farm";
  throw Error("Cannot tell where to keep the game's data: HOME is not set. Name a folder with --data-dir.");
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
  // A folder that could not be made gives its own reason, such as its parent's, not the missing lock's.
  std::error_code notMade;
  fs::create_directories(folder, notMade);
  lock_ = FileDescriptor(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock_) CannotWrite(folder, notMade ? notMade.value() : errno);
  if (flock(lock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Error("The game is already running with the data folder {}", folder.string());
  }
  if (const int cause = CannotMakeFiles(folder)) CannotWrite(folder, cause);
}

}  // namespace kivo
