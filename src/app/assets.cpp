#include "app/assets.h"

#include <sys/auxv.h>

#include <algorithm>
#include <array>
#include <optional>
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

// The folder of the program's own file, links resolved. Where /proc is not mounted, that of the path the program was
// started by, which may be relative to the working folder of the start: so it is found before main can change that.
fs::path FindProgramsFolder() {
  std::error_code ignored;
  fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  if (program.empty()) {
    if (const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN)))
      program = fs::canonical(started, ignored);
  }
  return program.parent_path();
}

const fs::path programsFolder = FindProgramsFolder();

bool IsBuildsBin(const fs::path& folder) {
  std::error_code ignored;
  return fs::exists(folder.parent_path() / "CMakeCache.txt", ignored);
}

// A build's programs lie in bin beside its cache; an installed game's files lie in the share folder beside bin, with
// its desktop entry. A program with none of these is taken for a copy out of its build while that build is still
// there, else for an installed game whose files have gone.
Roots FindRoots() {
  std::error_code ignored;
  if (fs::equivalent(programsFolder, KIVO_BUILT_PROGRAMS, ignored))
    return {KIVO_SOURCE_ASSETS, KIVO_GENERATED_ASSETS, " Build the game again."};
  // The programs' folder has no links left, and the path only climbs out of it: the text goes where the system does.
  const fs::path installed = (programsFolder / KIVO_INSTALLED_ASSETS).lexically_normal();
  const bool missing = !fs::exists(installed, ignored);
  if (missing && IsBuildsBin(programsFolder)) {
    throw Error("The game's files are missing: this program was built in {} but lies in {}. Build the game again.",
                KIVO_BUILT_PROGRAMS, programsFolder.string());
  }
  if (missing && !fs::exists(programsFolder / KIVO_INSTALLED_ENTRY, ignored) && IsBuildsBin(KIVO_BUILT_PROGRAMS)) {
    throw Error(
        "The game's files are missing: this program was copied out of its build to {}, and they are not "
        "beside it. Run the game from {}, or install it.",
        programsFolder.string(), KIVO_BUILT_PROGRAMS);
  }
  return {installed, installed / "Built", " Install the game again."};
}

// The first of `names` that the folder lacks, or "" when the folder itself is not there.
std::optional<std::string> FirstMissing(const fs::path& folder, std::span<const char* const> names) {
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) return "";
  const auto missing =
      std::ranges::find_if(names, [&](const char* name) { return !fs::exists(folder / name, ignored); });
  return missing == names.end() ? std::nullopt : std::optional<std::string>(*missing);
}

void RequireFiles(const fs::path& folder, std::span<const char* const> names, std::string_view remedy) {
  const std::optional<std::string> missing = FirstMissing(folder, names);
  if (missing && missing->empty())
    throw Error("The game's files are missing: there is no folder {}.{}", folder.string(), remedy);
  if (missing) throw Error("The game's files are incomplete: {} holds no {}.{}", folder.string(), *missing, remedy);
}

std::string NoFolder(const fs::path& folder) {
  std::error_code ignored;
  return fs::exists(folder, ignored) ? "it is a file, not a folder" : "there is no such folder";
}

// Taken whole, so that every message names the folder as the player can find it, whatever the working folder. Where
// "link/.." as text leads elsewhere than the system goes, the folder is named as the system reaches it.
fs::path ChosenFolder(const fs::path& chosen) {
  const fs::path given = fs::absolute(chosen);
  fs::path folder = given.lexically_normal();
  std::error_code failed;
  if (fs::path reached = fs::weakly_canonical(given, failed);
      !failed && reached != fs::weakly_canonical(folder, failed))
    folder = std::move(reached);
  if (!folder.has_filename()) folder = folder.parent_path();
  if (const std::optional<std::string> missing = FirstMissing(folder, kAuthoredFiles)) {
    throw Error("The folder {} holds no game data: {}. Give --assets a copy of the game's assets folder.",
                folder.string(), missing->empty() ? NoFolder(folder) : "it has no " + *missing);
  }
  return folder;
}

}  // namespace

std::vector<fs::path> AssetRoots(const fs::path& chosen) {
  const Roots roots = FindRoots();
  if (chosen.empty()) RequireFiles(roots.authored, kAuthoredFiles, roots.remedy);
  const fs::path authored = chosen.empty() ? roots.authored : ChosenFolder(chosen);
  RequireFiles(roots.built, kBuiltFiles, roots.remedy);
  return {authored, roots.built};
}

}  // namespace kivo
