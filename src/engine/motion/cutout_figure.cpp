/*
 * Dresses a figure by switching the children of its slot objects on and off. A skin is applied
 * slot by slot through SetAttachment, which also serves to change a single slot afterwards.
 */
#include "engine/motion/cutout_figure.h"

#include "engine/object/object.h"

namespace kivo {

void CutoutFigure::Describe(Class<CutoutFigure>& c) {
  c.Base<Component>();
  c.Field("skins", &CutoutFigure::skins_);
  c.Field("skin", &CutoutFigure::firstSkin_);
}

void CutoutFigure::OnAwake() {
  // A skin that was set before waking is kept.
  if (skin_.empty() && !firstSkin_.empty()) SetSkin(firstSkin_);
}

void CutoutFigure::SetSkin(const std::string& skin) {
  const auto* const attachments = skins_.Find(skin);
  if (!attachments) throw Error("The figure {} has no skin '{}'", Owner().Path(), skin);
  // Slots that the skin does not name go on showing what they had.
  for (const auto& [slot, attachment] : *attachments) SetAttachment(slot, attachment);
  skin_ = skin;
}

void CutoutFigure::SetAttachment(std::string_view slot, std::string_view attachment) {
  const Object* const holder = Owner().FindDescendant(slot);
  if (!holder) throw Error("The figure {} has no slot '{}'", Owner().Path(), slot);
  // Tested before the loop below, so that an unknown name leaves the slot unchanged.
  if (!attachment.empty() && std::ranges::count(holder->Children(), attachment, &Object::Name) == 0) {
    throw Error("The slot {} has no attachment '{}'", holder->Path(), attachment);
  }
  for (Object* part : holder->Children()) part->SetActive(part->Name() == attachment);
}

}  // namespace kivo
