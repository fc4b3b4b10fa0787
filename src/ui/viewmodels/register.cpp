/*
 * Enters the view models for currency, player status and rewards in the registry, along with the
 * reward popup and the chest animation.
 */
#include "engine/object/class_registry.h"
#include "screens/popups/reward_popup.h"
#include "ui/animation/reward_chest_animation.h"
#include "ui/viewmodels/currency_view_model.h"
#include "ui/viewmodels/reward_view_model.h"
#include "ui/viewmodels/status_view_models.h"

namespace kivo {

void RegisterUiViewModels(ClassRegistry& classes) {
  classes.Add<CurrencyViewModel, PlayerLevelViewModel, SplashScreenViewModel, FpsViewModel, EnergyViewModel>();
  classes.Add<RewardViewModel, BirdRewardViewModel, RewardChestAnimation, RewardPopup>();
}

}  // namespace kivo
