// The behaviours of a step's template that put their object over the thing it talks about.
#pragma once

#include "screens/tutorial/tutorial_panel.h"

namespace kivo {

enum class Followed { Bird, Building, EventItem };

// Stays on the first entity of a kind, while there is one.
template <Followed Kind>
class EntityFollower final : public Component {
 public:
  void OnLateUpdate() override;
};

using BirdFollower = EntityFollower<Followed::Bird>;
using BuildingFollower = EntityFollower<Followed::Building>;
using EventItemFollower = EntityFollower<Followed::EventItem>;

// Stays on an interface target or highlighter, while there is one, and hides what it holds while that is hidden.
class UIFollower final : public Component {
 public:
  static void Describe(Class<UIFollower>& c);
  void OnLateUpdate() override;

 private:
  std::string id_;
};

// Goes to the card of the first order that asks for a product, and a little above it.
class OrderHighlighter final : public Component, public ITutorialStep {
 public:
  void Enter(const std::string& id) override;
};

// What an OrderHighlighter looks for.
class IOrderCard {
 public:
  virtual const std::string& OrderId() const = 0;

 protected:
  ~IOrderCard() = default;
};

// Grows on narrow screens as the board does.
class ResizeForWorld final : public Component, public ITutorialStep {
 public:
  void Enter(const std::string& id) override;
};

class SetWorldPosition final : public Component, public ITutorialStep {
 public:
  static void Describe(Class<SetWorldPosition>& c);
  void Enter(const std::string& id) override;

 private:
  Vec3 worldPosition_;
  int frameDelay_ = 0;
};

}  // namespace kivo
