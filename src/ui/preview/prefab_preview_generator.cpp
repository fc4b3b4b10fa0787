/*
 * Puts a temporary copy of a template at WorldPosition, measures what it shows, renders that box
 * and destroys the copy.
 */
#include "ui/preview/prefab_preview_generator.h"

#include "core/scope_exit.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/renderer.h"
#include "engine/object/template.h"

namespace kivo {
namespace {

// Keeps the proportions of the shape: 2 by 1 in a room of 100 by 100 would be 200 wide at full
// height, so it becomes 100 by 50.
Vec2i Fitted(Vec2 shape, Vec2i room) {
  const float aspect = shape.x / shape.y;
  const float width = aspect * static_cast<float>(room.y);
  if (width <= static_cast<float>(room.x)) return {FloorToInt(width), room.y};
  return {room.x, FloorToInt(static_cast<float>(room.x) / aspect)};
}

}  // namespace

Sprite PrefabPreviewGenerator::RenderPreview(const PrefabPreviewDefinition& definition) {
  Object& copy = Template::Load(definition.prefabPath).Instantiate();
  // Runs on every way out, the throws below included, so no copy stays in the world.
  const ScopeExit discard([&] { copy.DestroyNow(); });
  copy.SetPosition(WorldPosition);
  copy.SetLocalRotation(0);
  // Switched off before the box is measured, so that effects do not stretch it.
  for (ParticleSystem* effect : copy.FindAllInChildren<ParticleSystem>()) effect->Owner().SetActive(false);

  const std::optional<Rect> box = VisualBounds(copy);
  if (!box) throw Error("'{}' shows nothing to take a picture of", definition.prefabPath);
  const Vec2i pixels = Fitted(box->Size(), definition.size);
  // Rounding down can also empty a side: a 300 by 1 shape in 100 by 100 gets a height of 0.
  if (pixels.x <= 0 || pixels.y <= 0) throw Error("There is no room for a picture of '{}'", definition.prefabPath);
  return Sprite::FromPixels(definition.prefabPath, Renderer::Current().RenderObject(copy, *box, pixels));
}

}  // namespace kivo
