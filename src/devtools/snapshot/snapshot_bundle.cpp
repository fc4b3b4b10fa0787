#include "devtools/snapshot/snapshot_bundle.h"

#include "core/app_info.h"
#include "core/date_time.h"
#include "core/error.h"
#include "core/files.h"
#include "core/singleton.h"
#include "platform/crypto.h"
#include "platform/gzip.h"
#include "platform/preferences.h"

namespace kivo {
namespace {

constexpr char kLastPathKey[] = "last_snapshot_path";
constexpr std::string_view kPrefix = "Snapshot";
constexpr std::string_view kExtension = ".kivo";

// Bundles are named by the ticks since 1601.
std::string NewFileName() {
  return fmt::format("{}{}{}", kPrefix, (DateTime::UtcNow() - DateTime::FromCivil({1601})).ticks, kExtension);
}

// The stored path can be edited, so it is believed only if it could have been written here.
bool IsOurBundle(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::string stem = path.stem().string();
  return path == folder / path.filename() && path.extension() == kExtension && stem.starts_with(kPrefix) &&
         stem.size() > kPrefix.size() && stem.find_first_not_of("0123456789", kPrefix.size()) == std::string::npos &&
         std::filesystem::is_regular_file(path);
}

}  // namespace

void SnapshotBundle::Add(const std::string& fileName, std::string_view bytes) {
  if (parts_.Find(fileName)) throw Error("Two parts of the snapshot are named '{}'", fileName);
  parts_[fileName] = Base64(Gzip(bytes));
}

std::filesystem::path SnapshotBundle::WriteToDisk() const {
  const std::filesystem::path& dataPath = Singleton<AppInfo>().dataPath;
  if (dataPath.empty()) throw Error("There is no data folder to write the snapshot into");
  const std::filesystem::path folder = std::filesystem::absolute(dataPath);
  Preferences& preferences = Singleton<Preferences>();
  const std::filesystem::path previous = preferences.GetString(kLastPathKey);
  if (IsOurBundle(previous, folder)) std::filesystem::remove(previous);

  const std::filesystem::path path = folder / NewFileName();
  preferences.SetString(kLastPathKey, path.string());
  preferences.Save();
  WriteFile(path, Gzip(parts_.Dump()));
  return path;
}

}  // namespace kivo
