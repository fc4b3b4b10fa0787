/*
 * Keeps one entry for each template path: its picture, the size asked for and a signal to those
 * using it. GetPreview makes or renews the entry and queues a render when the path is new or a
 * larger size is wanted. A single routine empties the queue and sends each picture through the
 * signal, while OnUpdate runs down the time of unused entries and erases them.
 */
#include "ui/preview/prefab_preview_cache.h"

#include "core/log.h"
#include "engine/object/object.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

struct CacheHolder {
  Ref<PrefabPreviewCache> cache;
};

// Being wider but lower, or the reverse, does not count.
bool IsLarger(Vec2i size, Vec2i than) { return size.x >= than.x && size.y >= than.y && size != than; }

}  // namespace

PrefabPreviewCache& PrefabPreviewCache::Instance() {
  Ref<PrefabPreviewCache>& cache = Singleton<CacheHolder>().cache;
  if (!cache) cache = Object::Create("_PrefabPreviewCache").Add<PrefabPreviewCache>();
  return *cache;
}

PrefabPreviewCache::TextureHandle PrefabPreviewCache::GetPreview(const PrefabPreviewDefinition& definition,
                                                                 std::function<void(const Sprite&)> onTextureUpdate) {
  const bool isNew = !Holds(definition.prefabPath);
  if (isNew) cache_.Set(definition.prefabPath, std::make_unique<CacheData>());
  CacheData& entry = *cache_.At(definition.prefabPath);
  entry.timeToDestroy = kKeepSeconds;
  // A picture at hand goes out at once, even if it is smaller than asked; the larger one follows
  // through the signal.
  if (entry.texture) onTextureUpdate(entry.texture);
  // With 100 by 50 on record, 200 by 50 is rendered anew but 200 by 40 is not.
  if (isNew || IsLarger(definition.size, entry.size)) {
    entry.size = definition.size;
    RequestRender(definition);
  }
  return entry.handles.Connect(std::move(onTextureUpdate));
}

void PrefabPreviewCache::OnUpdate() {
  std::vector<std::string> expired;
  for (const auto& [path, entry] : cache_) {
    // Used is tested first, so time runs down only while nobody is connected.
    if (!entry->Used() && (entry->timeToDestroy -= Time::RealDelta()) <= 0) expired.push_back(path);
  }
  // Erased after the loop, because erasing inside it would disturb the iteration.
  for (const std::string& path : expired) cache_.Erase(path);
}

void PrefabPreviewCache::RequestRender(const PrefabPreviewDefinition& definition) {
  const auto queued = std::ranges::find(operationQueue_, definition.prefabPath, &PrefabPreviewDefinition::prefabPath);
  // A path waits in the queue once; a larger request only raises the size of the one waiting.
  if (queued == operationQueue_.end()) {
    operationQueue_.push_back(definition);
  } else if (IsLarger(definition.size, queued->size)) {
    queued->size = definition.size;
  }
  if (!activeOperation_.IsRunning()) activeOperation_ = StartRoutine(RenderQueued());
}

Routine PrefabPreviewCache::RenderQueued() {
  while (!operationQueue_.empty()) {
    co_await EndOfFrame();
    // Taken off before rendering, so a template that fails is not tried again by this loop.
    const PrefabPreviewDefinition definition = std::move(operationQueue_.front());
    operationQueue_.pop_front();
    Guarded("the preview of a template", [&] { Render(definition); });
    co_await NextFrame();
  }
}

void PrefabPreviewCache::Render(const PrefabPreviewDefinition& definition) {
  // The entry may have expired while its request was waiting.
  if (!Holds(definition.prefabPath)) return;
  CacheData& entry = *cache_.At(definition.prefabPath);
  entry.texture = PrefabPreviewGenerator::RenderPreview(definition);
  entry.handles(entry.texture);
}

}  // namespace kivo
