#include "app/assets.h"

namespace kivo {

namespace fs = std::filesystem;

std::vector<fs::path> AssetRoots(const fs::path& chosen) {
  std::error_code ignored;
  const fs::path installed = fs::read_symlink("/proc/self/exe", ignored).parent_path() / KIVO_INSTALLED_ASSETS;
  if (fs::is_directory(installed, ignored)) return {chosen.empty() ? installed : chosen, installed / "Built"};
  return {chosen.empty() ? KIVO_SOURCE_ASSETS : chosen, KIVO_GENERATED_ASSETS};
}

}  // namespace kivo
