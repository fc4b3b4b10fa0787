/*
 * Turns a configuration id into an image on a child object that is made on first use. A sprite
 * named in the configuration is shown directly; otherwise PrefabPreviewCache is asked for a
 * picture, which comes through a callback into Show. currentTextureHandle_ holds that claim, and
 * each update lets go of the old one before it makes another.
 */
#include "ui/preview/object_preview.h"

#include "engine/draw/image.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/view/sprite_loader.h"
#include "ui/preview/prefab_preview_cache.h"

namespace kivo {
namespace {

Image& AddImage(Object& parent) {
  Object& child = Object::Create("_Image", &parent);
  child.Rectangle().Fill();
  child.SetAsFirstSibling();  // behind whatever the template lays over the picture
  Image& image = child.Add<Image>();
  image.SetRaycastTarget(false);
  image.SetKeepAspect(true);
  return image;
}

}  // namespace

void ObjectPreview::Describe(Class<ObjectPreview>& c) {
  c.Base<Component>();
  c.Field("objectId", &ObjectPreview::ObjectID, &ObjectPreview::SetObjectID);
}

void ObjectPreview::SetObjectID(const std::string& id) {
  if (!objectId_.empty() && objectId_ == id) return;
  objectId_ = id;
  // While disabled only the id is stored, and OnEnable draws it.
  if (IsActiveAndEnabled()) UpdateImage();
}

Sprite ObjectPreview::Texture() const { return image_ ? image_->GetSprite() : Sprite(); }

void ObjectPreview::ClearImage() {
  // Only a template's picture sets the handle, so with a plain sprite this returns here.
  if (!currentTextureHandle_) return;
  currentTextureHandle_.Disconnect();
  if (image_) Show({});
}

void ObjectPreview::UpdateImage() {
  ClearImage();
  if (objectId_.empty()) return;
  const ConfigEntityRef config = ConfigManager::GetConfig(objectId_);
  if (!config) return;

  if (config->hasInfo() && !config->info().image.empty()) {
    Show(SpriteLoader::GetSprite(config->info().image));
  } else if (config->hasPrefab() && !config->prefab().path.empty()) {
    // Blank until the picture arrives, perhaps frames later. This has to come before GetPreview,
    // which may call Show with a finished picture before it returns.
    Show({});
    currentTextureHandle_ = PrefabPreviewCache::Instance().GetPreview(
        {config->prefab().path, Vec2i(Owner().Rectangle().Size())}, [this](const Sprite& picture) { Show(picture); });
  }
}

void ObjectPreview::Show(const Sprite& picture) {
  if (!image_) image_ = AddImage(Owner());
  image_->SetSprite(picture);
  image_->SetEnabled(static_cast<bool>(picture));  // without a sprite it would draw a white box
}

}  // namespace kivo
