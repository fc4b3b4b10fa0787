// A figure put together from parts that an Animator moves. A slot is an object whose children are its attachments,
// one shown at a time; a skin chooses the attachments of some slots, so that skins can be mixed.
//
//   "CutoutFigure": { "skin": "Farmer", "skins": { "Farmer": { "Hat": "Straw", "Hand": "Rake" } } }
#pragma once

#include "engine/object/component.h"

namespace kivo {

class CutoutFigure : public Component {
 public:
  static void Describe(Class<CutoutFigure>& c);

  void SetSkin(const std::string& skin);
  void SetAttachment(std::string_view slot, std::string_view attachment);  // an empty name shows none
  const std::string& Skin() const { return skin_; }

  void OnAwake() override;

 private:
  OrderedMap<std::string, OrderedMap<std::string, std::string>> skins_;
  std::string firstSkin_;
  std::string skin_;
};

}  // namespace kivo
