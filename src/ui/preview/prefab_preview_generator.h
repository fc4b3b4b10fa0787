// Takes a picture of a template, far from anything else in the world.
#pragma once

#include "engine/draw/sprite.h"

namespace kivo {

struct PrefabPreviewDefinition {
  std::string prefabPath;
  Vec2i size{0, 0};  // pixels
};

namespace PrefabPreviewGenerator {

inline constexpr Vec2 WorldPosition{5000, 5000};

// The picture has the shape of what the template shows, without its effects, and fits the size.
// Throws when there is no such template, when it shows nothing, or when the size is empty.
Sprite RenderPreview(const PrefabPreviewDefinition& definition);

}  // namespace PrefabPreviewGenerator
}  // namespace kivo
