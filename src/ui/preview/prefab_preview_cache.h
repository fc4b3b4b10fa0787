// Shares the pictures of templates. Each is taken once, at the largest size asked for, and kept until ten seconds after
// its last user has let go. Taking one is slow, so at most one is taken in a frame, at its end.
#pragma once

#include <deque>

#include "core/ordered_map.h"
#include "core/signal.h"
#include "engine/object/component.h"
#include "ui/preview/prefab_preview_operation.h"

namespace kivo {

class PrefabPreviewCache final : public Component {
 public:
  // A claim on a picture, given back by disconnecting or dropping it.
  using TextureHandle = Connection;

  static PrefabPreviewCache& Instance();

  // The callback gets the picture at once if there is one, and again each time it is taken. One that cannot be taken
  // is logged, and the callback is not called.
  TextureHandle GetPreview(const PrefabPreviewDefinition& definition,
                           std::function<void(const Sprite&)> onTextureUpdate);
  bool Holds(std::string_view prefabPath) const { return cache_.Contains(prefabPath); }

  void OnUpdate() override;

 private:
  static constexpr float kKeepSeconds = 10;

  struct CacheData {
    bool Used() const { return handles.Count() > 0; }

    Signal<const Sprite&> handles;
    Vec2i size{0, 0};
    Sprite texture;
    float timeToDestroy = kKeepSeconds;
  };

  void RequestRender(const PrefabPreviewDefinition& definition);
  Routine RenderQueued();
  void Render(const PrefabPreviewDefinition& definition);

  OrderedMap<std::string, std::unique_ptr<CacheData>> cache_;
  std::deque<PrefabPreviewDefinition> operationQueue_;
  RoutineHandle activeOperation_;
};

}  // namespace kivo
