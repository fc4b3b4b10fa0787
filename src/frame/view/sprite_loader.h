// Sprites by the paths that the data files use: "Atlas#Name".
#pragma once

#include "engine/draw/sprite.h"

namespace kivo::SpriteLoader {

inline constexpr std::string_view ATLAS_FOLDER = "SpriteAtlases/";

// The same path always gives the same sprite. A path that names none gives an empty one, which draws nothing.
Sprite GetSprite(std::string_view path);

}  // namespace kivo::SpriteLoader
