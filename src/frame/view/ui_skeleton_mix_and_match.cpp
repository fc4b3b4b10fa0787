/*
 * Picks one skin, and one attachment for each listed slot, at random and puts them on the figure,
 * on waking and again when Randomize is called or a seed is set.
 */
#include "frame/view/ui_skeleton_mix_and_match.h"

#include "engine/motion/cutout_figure.h"
#include "engine/object/object.h"
#include "frame/util/random_utils.h"

namespace kivo {

void AttachmentData::Describe(Class<AttachmentData>& c) {
  c.Field("slotName", &AttachmentData::slotName);
  c.Field("attachmentNames", &AttachmentData::attachmentNames);
}

void UISkeletonMixAndMatch::Describe(Class<UISkeletonMixAndMatch>& c) {
  c.Base<Component>();
  c.Field("skins", &UISkeletonMixAndMatch::skins_);
  c.Field("attachments", &UISkeletonMixAndMatch::attachments_);
  c.Action("Randomize", &UISkeletonMixAndMatch::Randomize);
}

void UISkeletonMixAndMatch::Randomize() {
  skeletonAnimation_->SetSkin(RandomElement(skins_));
  for (const AttachmentData& slot : attachments_)
    skeletonAnimation_->SetAttachment(slot.slotName, RandomElement(slot.attachmentNames));
}

void UISkeletonMixAndMatch::SetSeed(std::optional<int> seed) {
  seed_ = seed;
  // Before OnAwake there is no figure yet; the seed is kept, and the Randomize there uses it.
  if (skeletonAnimation_) Randomize();
}

void UISkeletonMixAndMatch::OnAwake() {
  skeletonAnimation_ = Owner().Get<CutoutFigure>();
  Randomize();
}

std::string UISkeletonMixAndMatch::RandomElement(const std::vector<std::string>& names) const {
  // Each pick opens its own scope, so with a seed it depends on that seed and its list, not on the
  // picks before it.
  const SeededScope seeded(seed_);
  return RndUtil::RandomElement(names);
}

}  // namespace kivo
