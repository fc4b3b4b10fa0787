/*
 * Turns a resource path into a file by trying the asset roots in order, and reads that file as
 * text or JSON. Locate decides which file is meant: LoadJson reaches it through FindText, so a
 * path that could leave the roots ends as not found. List makes the same check for its folder and
 * merges what the roots hold.
 */
#include "engine/object/resources.h"

#include <cerrno>
#include <cstring>
#include <set>

#include "core/files.h"

namespace kivo::Resources {
namespace {

namespace fs = std::filesystem;

// A null character is refused because system calls would end the name there. Whole parts are
// compared, so "a..b" passes and "a/../b" does not.
bool StaysBelowRoot(std::string_view path) {
  const fs::path relative(path);
  return path.find('\0') == std::string_view::npos && relative.is_relative() && std::ranges::count(relative, "..") == 0;
}

}  // namespace

std::optional<fs::path> Locate(std::string_view path, std::string_view extension) {
  const std::string name = std::string(path).append(extension);
  if (!StaysBelowRoot(name)) return std::nullopt;
  for (const fs::path& root : Singleton<AssetFolders>().roots) {
    // With an error code, a root that is missing or cannot be read counts as having no such file
    // instead of throwing.
    if (std::error_code ignored; fs::is_regular_file(root / name, ignored)) return root / name;
  }
  return std::nullopt;
}

std::optional<std::string> FindText(std::string_view path, std::string_view extension) {
  const std::optional<fs::path> file = Locate(path, extension);
  if (!file) return std::nullopt;
  std::optional<std::string> text = ReadFile(*file);
  // It is there, so a caller's "not found" would send the player looking for the wrong fault.
  if (!text) throw Error("The file '{}' cannot be read: {}", file->string(), std::strerror(errno));
  if (text->find_first_not_of(" \t\r\n") == std::string::npos) throw Error("The file '{}' is empty", file->string());
  return text;
}

Json LoadJson(std::string_view path) {
  const std::optional<std::string> text = FindText(path);
  if (!text) throw Error("The resource '{}' was not found", path);
  return Within(path, [&] { return Json::Parse(*text); });
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  if (!StaysBelowRoot(folder)) return {};
  std::set<std::string> paths;
  for (const fs::path& root : Singleton<AssetFolders>().roots) {
    std::error_code ignored;
    for (const fs::path& file : fs::recursive_directory_iterator(root / folder, ignored)) {
      // The set sorts the names and drops duplicates, so a file found below two roots is listed
      // once.
      if (file.extension() == extension) paths.insert(file.lexically_relative(root).replace_extension());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace kivo::Resources
