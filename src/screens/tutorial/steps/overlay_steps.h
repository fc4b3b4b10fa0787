// The behaviours of a step's template that fade it in, darken the screen and decide which touches get through.
#pragma once

#include "engine/input/raycast.h"
#include "engine/object/references.h"
#include "screens/tutorial/tutorial_panel.h"

namespace kivo {

class CanvasGroup;

class FadeInTutorialStep final : public Component, public ITutorialStep {
 public:
  static void Describe(Class<FadeInTutorialStep>& c);
  void Enter(const std::string& id) override;
  float Delay() const { return delay_; }

 private:
  Routine FadeIn();

  Ref<CanvasGroup> canvasGroup_;
  float duration_ = 0;
  float delay_ = 0;
};

// Highlights interface elements, after the delay of a fade on the same object.
class HighlightUI final : public Component, public ITutorialStep {
 public:
  struct Data {
    static void Describe(Class<Data>& c);

    std::string id;
    bool raycast = true;
  };

  static void Describe(Class<HighlightUI>& c);
  void Enter(const std::string& id) override;
  void Exit() override;

 private:
  Routine HighlightAfter(float delay);

  std::vector<Data> objects_;
};

// Highlights the pieces, or if there are none the tiles.
class HighlightBoard final : public Component, public ITutorialStep {
 public:
  static void Describe(Class<HighlightBoard>& c);
  void Enter(const std::string& id) override;
  void Exit() override;

 private:
  std::vector<std::string> pieceIds_;
  std::vector<Vec2i> tilePositions_;
  bool useSortingOrders_ = false;
};

class BlockInput final : public Component, public ITutorialStep {
 public:
  void Enter(const std::string& id) override;
  void Exit() override;
};

// The graphic beside it lets touches through inside these rectangles, and catches all others.
class ClickableArea final : public Component, public IRaycastFilter {
 public:
  static void Describe(Class<ClickableArea>& c);
  bool IsRaycastLocationValid(Vec2 screenPoint) const override;

 private:
  std::vector<Ref<RectTransform>> rectTransforms_;
};

}  // namespace kivo
