/*
 * Looks a sprite up by path and, when that fails and logging is on, logs which part of the path is
 * at fault.
 */
#include "frame/view/sprite_loader.h"

#include "core/string_utils.h"
#include "engine/object/resources.h"
#include "frame/util/dbg.h"

namespace kivo::SpriteLoader {
namespace {

std::string WhyNotFound(std::string_view path) {
  if (path.empty()) return "Path cannot be null";
  const std::vector<std::string_view> parts = Split(path, '#');
  if (parts.size() != 2) return fmt::format("Invalid path: {}", path);
  // An atlas counts as present if any .svg is listed for it, here under "SpriteAtlases/Farm" for
  // "Farm#Barn"; the sprite name is then to blame.
  const bool hasAtlas = !Resources::List(std::string(ATLAS_FOLDER).append(parts[0]), ".svg").empty();
  return hasAtlas ? fmt::format("Invalid sprite: {}", path) : fmt::format("Invalid atlas: {}", parts[0]);
}

}  // namespace

Sprite GetSprite(std::string_view path) {
  Sprite sprite = Sprite::Find(path);
  if (!sprite && Dbg::IsLoggable()) Dbg::Log(WhyNotFound(path));
  return sprite;
}

}  // namespace kivo::SpriteLoader
