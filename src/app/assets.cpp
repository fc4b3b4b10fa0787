#include "app/assets.h"

#include <array>
#include <span>

#include "core/error.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

struct Roots {
  fs::path authored, built;
  std::string_view remedy;
};

// What a start cannot do without. A folder is taken for the game's by holding these, not by merely being there.
constexpr std::array kAuthoredFiles{"Scenes/Entry.json", "Data", "Prefabs", "SpriteAtlases"};
constexpr std::array kBuiltFiles{"Sounds"};

Roots FindRoots() {
  std::error_code ignored;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  if (fs::equivalent(programs, KIVO_BUILT_PROGRAMS, ignored)) return {KIVO_SOURCE_ASSETS, KIVO_GENERATED_ASSETS, ""};
  const fs::path installed = (programs / KIVO_INSTALLED_ASSETS).lexically_normal();
  return {installed, installed / "Built", " Install the game again."};
}

void RequireFiles(const fs::path& folder, std::span<const char* const> names, std::string_view remedy) {
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored))
    throw Error("The game's files are missing: there is no folder {}.{}", folder.string(), remedy);
  for (const char* name : names) {
    if (!fs::exists(folder / name, ignored)) {
      throw Error("The game's files are incomplete: {} holds no {}.{}", folder.string(), name, remedy);
    }
  }
}

}  // namespace

std::vector<fs::path> AssetRoots(const fs::path& chosen) {
  const Roots roots = FindRoots();
  if (chosen.empty()) RequireFiles(roots.authored, kAuthoredFiles, roots.remedy);
  RequireFiles(roots.built, kBuiltFiles, roots.remedy);
  return {chosen.empty() ? roots.authored : chosen, roots.built};
}

}  // namespace kivo
