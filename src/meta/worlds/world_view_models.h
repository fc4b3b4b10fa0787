// The parts of the interface that follow the current world.
#pragma once

#include <string>
#include <vector>

#include "entities/contexts.h"
#include "ui/binding/view_model.h"

namespace kivo {

// Hears of every change of world from its first Initialize on: also while it is hidden, and also when the interface
// wakes before there is a world.
class WorldFollowingViewModel : public ViewModelBase, public IAnyWorldListener {
 public:
  void Initialize(const Value& arg) final;

 private:
  virtual void OnWorld(const std::string& id) = 0;
  void OnAnyWorld(MetaEntity& /*entity*/, const std::string& id) final { OnWorld(id); }

  ScopedEntity<MetaEntity> listener_;
};

// The button that leads from the farm to the seasonal world, and back.
class WorldsViewModel final : public WorldFollowingViewModel {
 public:
  static void Describe(Class<WorldsViewModel>& c);

  const std::string& Id() const { return id_; }
  bool IsDefault() const;
  void ChangeWorld();  // does nothing in any third world

 private:
  void OnWorld(const std::string& id) override;

  Ref<Object> shownAbroad_;  // if set, it is hidden in the default world
  std::string id_;
};

// Of a row of counters, shows those of the current world's coin.
class WorldCurrencyViewModel final : public WorldFollowingViewModel {
 public:
  static void Describe(Class<WorldCurrencyViewModel>& c);

 private:
  void OnWorld(const std::string& id) override;

  std::vector<Ref<ViewModelBase>> viewModels_;  // each with a field "currencyId"
};

}  // namespace kivo
