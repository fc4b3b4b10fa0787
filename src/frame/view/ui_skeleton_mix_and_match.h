// Dresses the CutoutFigure on its object in a random skin and random attachments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace kivo {

class CutoutFigure;

struct AttachmentData {
  static void Describe(Class<AttachmentData>& c);

  std::string slotName;
  std::vector<std::string> attachmentNames;
};

class UISkeletonMixAndMatch final : public Component {
 public:
  static void Describe(Class<UISkeletonMixAndMatch>& c);

  void Randomize();
  // The same seed always gives the same look.
  void SetSeed(std::optional<int> seed);

  void OnAwake() override;

 private:
  std::string RandomElement(const std::vector<std::string>& names) const;

  std::vector<std::string> skins_;
  std::vector<AttachmentData> attachments_;
  Ref<CutoutFigure> skeletonAnimation_;
  std::optional<int> seed_;
};

}  // namespace kivo
