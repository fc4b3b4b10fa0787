/*
 * Keeps the world button and the coin counters in step with the current world. Both view models
 * share one path: Initialize subscribes and replays the present world, and each later change
 * arrives through the same OnWorld. ChangeWorld asks WorldHelper for the other world and leaves
 * id_ alone until OnWorld brings the new one.
 */
#include "meta/worlds/world_view_models.h"

#include "frame/constants.h"
#include "meta/worlds/world_extensions.h"

namespace kivo {

using Constants::World::DEFAULT_WORLD;
using Constants::World::XMAS_WORLD;

void WorldFollowingViewModel::Initialize(const Value& /*arg*/) {
  listener_ = MetaCtx().CreateEntity();
  listener_->AddAnyWorldListener(this);
  // The listener reports changes only, so a world that is already there has to be passed on by
  // hand.
  if (MetaCtx().hasWorld()) OnWorld(MetaCtx().world().id);
}

void WorldsViewModel::Describe(Class<WorldsViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("shownAbroad", &WorldsViewModel::shownAbroad_);
  c.Property("IsDefault", &WorldsViewModel::IsDefault);
  c.Property("Id", &WorldsViewModel::Id);
  c.Action("ChangeWorld", &WorldsViewModel::ChangeWorld);
}

bool WorldsViewModel::IsDefault() const { return id_ == DEFAULT_WORLD; }

void WorldsViewModel::ChangeWorld() {
  const std::string& current = MetaCtx().world().id;
  if (current == DEFAULT_WORLD) WorldHelper::EnterWorld(XMAS_WORLD);
  if (current == XMAS_WORLD) WorldHelper::EnterWorld(DEFAULT_WORLD);
}

void WorldsViewModel::OnWorld(const std::string& id) {
  id_ = id;
  // IsDefault reads id_, so id_ must be set before this.
  if (shownAbroad_) shownAbroad_->SetActive(!IsDefault());
  OnPropertyChanged("IsDefault", "Id");
}

void WorldCurrencyViewModel::Describe(Class<WorldCurrencyViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("viewModels", &WorldCurrencyViewModel::viewModels_);
}

void WorldCurrencyViewModel::OnWorld(const std::string& id) {
  const std::string& coin = WorldHelper::GetWorldCurrency(id);
  for (const Ref<ViewModelBase>& counter : viewModels_) {
    const BoundMember currencyId = counter->Reflection().FindField("currencyId");
    // A counter without the field ends the loop here, and those after it keep their old
    // visibility.
    if (!currencyId) throw Error("'{}' is no currency counter", counter->Owner().Path());
    counter->Owner().SetActive(currencyId.Get().ToText() == coin);
  }
}

}  // namespace kivo
