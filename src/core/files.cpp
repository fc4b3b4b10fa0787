#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/error.h"
#include "core/file_descriptor.h"

namespace kivo {
namespace {

// Without O_NONBLOCK a named pipe would wait for a writer, or a reader, for ever.
FileDescriptor OpenRegular(const std::filesystem::path& path, int flags) {
  FileDescriptor file(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644));
  if (!file) return file;
  struct stat facts {};
  if (fstat(file.Get(), &facts) != 0) return {};
  if (!S_ISREG(facts.st_mode)) throw Error("{} is not a regular file", path.string());
  return file;
}

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

[[noreturn]] void FailToWrite(const std::filesystem::path& path) {
  throw Error("Cannot write {}: {}", path.string(), std::strerror(errno));
}

}  // namespace

void RequireRegularOrMissing(const std::filesystem::path& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode))
    throw Error("{} is not a regular file", path.string());
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const FileDescriptor file = OpenRegular(path, O_RDONLY);
  if (!file) return std::nullopt;
  std::string content;
  // At its size at once: a text that grows as it is read takes up to twice that, and a save file may be large.
  if (struct stat facts{}; fstat(file.Get(), &facts) == 0) content.reserve(facts.st_size);
  char chunk[16'384];
  for (;;) {
    const ssize_t count = read(file.Get(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return content;
    content.append(chunk, count);
  }
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code notMade;  // told, if the file cannot be made for it, rather than that there is no folder
  std::filesystem::create_directories(path.parent_path(), notMade);
  // Whatever lies under the draft's name is a leftover, and O_EXCL makes sure that a fresh file takes its place. A
  // folder there, which may hold what someone put in it, is moved aside rather than blocking every write.
  const std::string draft = path.string() + ".new";
  if (std::remove(draft.c_str()) != 0 && (errno == ENOTEMPTY || errno == EEXIST)) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
      const std::string aside = fmt::format("{}.leftover-{}", draft, attempt);
      if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0 || errno != EEXIST) break;
    }
  }
  const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  const bool written = file && WriteAll(file.Get(), content) && fsync(file.Get()) == 0;
  if (written && std::rename(draft.c_str(), path.c_str()) == 0) return;
  const int cause = !file && notMade ? notMade.value() : errno;
  std::remove(draft.c_str());
  errno = cause;
  FailToWrite(path);
}

void AppendFile(const std::filesystem::path& path, std::string_view content) {
  const FileDescriptor file = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
  if (!file || !WriteAll(file.Get(), content)) FailToWrite(path);
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "kivo-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("Cannot make a temporary folder: {}", std::strerror(errno));
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kivo
