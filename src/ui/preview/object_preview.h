// Shows a bird, plant, product or building by its configuration id, undistorted and as large as fits its rectangle:
// its sprite when it has one, or else a picture of its template.
#pragma once

#include "core/signal.h"
#include "engine/draw/sprite.h"
#include "engine/object/component.h"

namespace kivo {

class Image;

class ObjectPreview final : public Component {
 public:
  static void Describe(Class<ObjectPreview>& c);

  const std::string& ObjectID() const { return objectId_; }
  void SetObjectID(const std::string& id);

  Sprite Texture() const;  // empty while nothing is shown
  void ClearImage();       // lets go of a template's picture; a sprite stays

  void OnEnable() override { UpdateImage(); }
  void OnDisable() override { ClearImage(); }

 private:
  void UpdateImage();
  void Show(const Sprite& picture);

  std::string objectId_;
  Ref<Image> image_;
  Connection currentTextureHandle_;
};

}  // namespace kivo
