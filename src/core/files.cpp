#include "core/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/error.h"

namespace kivo {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const File file = Open(path, "rbe");
  if (!file) return std::nullopt;
  std::string content;
  char chunk[16'384];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) content.append(chunk, count);
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::string draft = path.string() + ".new";
  const File file = Open(draft, "wbe");
  const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  if (written && std::rename(draft.c_str(), path.c_str()) == 0) return;
  const std::string cause = std::strerror(errno);
  std::remove(draft.c_str());
  throw Error("Cannot write {}: {}", path.string(), cause);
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
