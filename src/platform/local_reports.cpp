/*
 * Keeps reports as one JSON object per line, in a file for each name under the data folder. Append
 * collects lines in memory, and WriteOut moves them to disk when a buffer is full, on Flush, or
 * before Read. An empty folder_ switches reporting off, either from the start or after DeleteAll.
 */
#include "platform/local_reports.h"

#include "core/app_info.h"
#include "core/date_time.h"
#include "core/error.h"
#include "core/files.h"
#include "core/singleton.h"
#include "core/string_utils.h"

namespace kivo {

namespace fs = std::filesystem;

LocalReports::LocalReports() {
  const fs::path& dataPath = Singleton<AppInfo>().dataPath;
  if (!dataPath.empty()) folder_ = dataPath / "Reports";
}

void LocalReports::Append(std::string_view name, std::string_view type, const Json& details) {
  if (folder_.empty()) return;
  Json line = Json::Object({{"time", DateTime::UtcNow().ToIso()}, {"type", type}});
  // Comes after the two standard keys, so a detail named "time" or "type" replaces them.
  for (const auto& [key, value] : details.Members()) line[key] = value;

  std::string& buffer = buffers_[name];
  buffer += line.Dump() + '\n';
  if (buffer.size() >= kBufferBytes) WriteOut(name, buffer);
}

void LocalReports::Flush() {
  for (auto& [name, buffer] : buffers_) WriteOut(name, buffer);
}

std::vector<Json> LocalReports::Read(std::string_view name) {
  if (folder_.empty()) return {};
  Flush();
  std::vector<Json> lines;
  const std::string text = ReadFile(FileOf(name)).value_or("");
  for (const std::string_view line : Split(text, '\n')) {
    // Each line ends with a break, so the split leaves an empty last piece.
    if (!line.empty()) lines.push_back(Json::Parse(line));
  }
  return lines;
}

void LocalReports::DeleteAll() {
  buffers_.clear();
  if (folder_.empty()) return;
  // Emptied before the removal, so that reporting stays off even when removing fails.
  const fs::path folder = std::exchange(folder_, {});
  std::error_code failure;
  fs::remove_all(folder, failure);
  if (failure) throw Error("Cannot remove {}: {}", folder.string(), failure.message());
}

fs::path LocalReports::FileOf(std::string_view name, std::string_view age) const {
  return folder_ / fmt::format("{}{}.jsonl", name, age);
}

void LocalReports::WriteOut(std::string_view name, std::string& lines) const {
  if (lines.empty()) return;
  std::error_code failure;
  fs::create_directories(folder_, failure);
  const fs::path file = FileOf(name);
  const auto size = fs::file_size(file, failure);
  // A file that does not exist yet sets the failure and skips this. Renaming replaces the previous
  // ".old" file, so at most two files remain for a name.
  if (!failure && size + lines.size() > kFileBytes) fs::rename(file, FileOf(name, ".old"), failure);
  try {
    AppendFile(file, lines);
  } catch (const std::exception&) {  // dropped, as the header says
  }
  lines.clear();
}

void DeleteLocalReports() { Singleton<LocalReports>().DeleteAll(); }

}  // namespace kivo
