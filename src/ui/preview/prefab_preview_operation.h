// Records for a caller that keeps pictures of templates itself, instead of leaving that to PrefabPreviewCache.
#pragma once

#include "ui/preview/prefab_preview_generator.h"

namespace kivo {

struct CachedPrefabPreview {
  PrefabPreviewDefinition definition;
  Sprite texture2D;
  int usageCount = 0;
  float timerToDestroy = 0;
};

struct PrefabPreviewOperation {
  // For a routine to wait on. Being cancelled does not end the wait by itself.
  bool KeepWaiting() const { return !isDone && !isError; }

  PrefabPreviewDefinition definition;
  Sprite texture2D;
  bool isDone = false;
  bool isCanceled = false;
  bool isError = false;
  std::string errorText;
};

}  // namespace kivo
