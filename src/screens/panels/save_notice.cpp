#include "screens/panels/save_notice.h"

#include "core/singleton.h"
#include "core/string_utils.h"
#include "frame/save/save_health.h"

namespace kivo {
namespace {

// Beyond so many characters a path would take the banner down over the board.
constexpr size_t kLongestPath = 72;
constexpr size_t kFirstFolders = kLongestPath / 4;
constexpr std::string_view kLeftOut = "\u2026";

// The path with folders from its middle left out: its first folders, where it starts, and the file's name with as many
// of the folders nearest to it as there is room for.
std::string Shortened(const std::string& path) {
  const std::vector<std::string_view> names = Split(path, '/');
  if (path.size() <= kLongestPath || names.size() < 3) return path;
  size_t first = 0, last = names.size() - 1;  // the names kept at each end, with at least one between them
  size_t head = names[first].size(), tail = names[last].size();
  while (first + 2 < last && head + 1 + names[first + 1].size() <= kFirstFolders) head += 1 + names[++first].size();
  while (first + 2 < last && head + tail + 4 + names[last - 1].size() <= kLongestPath) {
    tail += 1 + names[--last].size();
  }
  return fmt::format("{}/{}/{}", path.substr(0, head), kLeftOut, path.substr(path.size() - tail));
}

}  // namespace

void SaveNoticeViewModel::Describe(Class<SaveNoticeViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("IsShown", &SaveNoticeViewModel::IsShown);
  c.Property("Failure", &SaveNoticeViewModel::Failure);
}

void SaveNoticeViewModel::Initialize(const Value& /*arg*/) {
  Destroy();
  Singleton<SaveHealth>().FailureChanged.Connect(*this, [this] { OnPropertyChanged("IsShown", "Failure"); });
  OnPropertyChanged("IsShown", "Failure");
}

void SaveNoticeViewModel::Destroy() {
  if (SaveHealth* health = FindSingleton<SaveHealth>()) health->FailureChanged.Disconnect(*this);
}

bool SaveNoticeViewModel::IsShown() const {
  const SaveHealth* health = FindSingleton<SaveHealth>();
  return health && !health->Failure().empty();
}

std::string SaveNoticeViewModel::Failure() const {
  const SaveHealth* health = FindSingleton<SaveHealth>();
  if (!health) return {};
  const std::string file = health->File().string();
  return file.empty() ? health->Failure() : ReplaceAll(health->Failure(), file, Shortened(file));
}

}  // namespace kivo
