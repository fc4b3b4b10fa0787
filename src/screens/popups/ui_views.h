// The ids of all popups and panels. To give a popup data, include its header from properties/ as well:
//
//   UIViews::Settings.Show();
//   UIViews::Shop.Show([](ShopPopupProperties& p) { p.source = "main"; });
#pragma once

#include "ui/framework/ui_shortcut.h"

namespace kivo {

// Ties each view's id to the type of the properties it is shown with, so that the compiler checks
// what a caller fills in. The structs are only declared here, which keeps their definitions out of
// the many files that merely show a view. A shortcut with empty angle brackets names no properties
// type.
struct BirdInfoPopupProperties;
struct CurrencyPanelProperties;
// "Popup" stands twice in this struct's name, and EventEnd below relies on the same spelling.
struct EventEndPopupPopupProperties;
struct EventInfoPopupProperties;
struct EventTeaserPopupProperties;
struct GenericPopupProperties;
struct LevelBottomPanelProperties;
struct LevelUpPopupProperties;
struct OrderPanelItemsProperties;
struct ProducerPopupProperties;
struct RewardPopupProperties;
struct ShopConfirmationPopupProperties;
struct ShopInformationPopupProperties;
struct ShopPopupProperties;
struct ShopRedirectPopupProperties;

namespace UIViews {

// Panels are put on screen by the sets in assets/PanelBases, which name them by these ids.
namespace Panel {
// The sets refer to the string, not to the constant: renaming Currency affects C++ callers alone,
// while a changed id must be changed in the sets too.
inline constexpr UIPanelShortcut<CurrencyPanelProperties> Currency{"currency_panel"};
inline constexpr UIPanelShortcut<LevelBottomPanelProperties> LevelBottom{"level_bottom_panel"};
inline constexpr UIPanelShortcut<OrderPanelItemsProperties> Orders{"orders_panel"};
inline constexpr UIPanelShortcut<> MetaTop{"meta_top_panel"};
inline constexpr UIPanelShortcut<> MetaBottom{"meta_bottom_panel"};
}  // namespace Panel

// Being inline, this namespace can be left out: callers write UIViews::Shop. Panel is not inline,
// so its members need UIViews::Panel::Orders. A name used here must not clash with one placed
// directly in UIViews.
inline namespace Popup {
inline constexpr UIPopupShortcut<GenericPopupProperties> Generic{"generic_popup"};
inline constexpr UIPopupShortcut<> Settings{"settings_popup"};
inline constexpr UIPopupShortcut<LevelUpPopupProperties> LevelUp{"level_up_popup"};
inline constexpr UIPopupShortcut<> UpgradePlant{"upgrade_plant_popup"};
inline constexpr UIPopupShortcut<> Birds{"birds_popup"};
inline constexpr UIPopupShortcut<BirdInfoPopupProperties> BirdInfo{"bird_info_popup"};
// The type has to agree with the popup's own class: RewardPopup derives from UIPopup with
// RewardPopupProperties, while SettingsPopup uses UIPopup with no type, as Settings does above.
inline constexpr UIPopupShortcut<RewardPopupProperties> Reward{"reward_popup"};
inline constexpr UIPopupShortcut<ShopPopupProperties> Shop{"shop_popup"};
inline constexpr UIPopupShortcut<ShopInformationPopupProperties> ShopInformation{"shop_information_popup"};
inline constexpr UIPopupShortcut<ShopRedirectPopupProperties> ShopRedirect{"shop_redirect_popup"};
inline constexpr UIPopupShortcut<ShopConfirmationPopupProperties> ShopConfirmation{"shop_confirmation_popup"};
inline constexpr UIPopupShortcut<> SeedRain{"seed_rain_popup"};
inline constexpr UIPopupShortcut<> LuckySeed{"lucky_seed_popup"};
inline constexpr UIPopupShortcut<> DoubleSeed{"double_seed_popup"};
inline constexpr UIPopupShortcut<> Warehouse{"warehouse_popup"};
inline constexpr UIPopupShortcut<> ButterflyEvent{"butterfly_event_popup"};
inline constexpr UIPopupShortcut<> Farms{"farms_popup"};
inline constexpr UIPopupShortcut<> MoveFarm{"move_farm_popup "};  // the blank is part of the id
inline constexpr UIPopupShortcut<> MetaFarmSetInfo{"meta_farm_set_info_popup"};
inline constexpr UIPopupShortcut<> Production{"production_popup"};
inline constexpr UIPopupShortcut<ProducerPopupProperties> Producer{"producer_popup"};
inline constexpr UIPopupShortcut<> DailyReward{"daily_reward_popup"};
inline constexpr UIPopupShortcut<> BoosterInfo{"booster_info_popup"};
inline constexpr UIPopupShortcut<EventInfoPopupProperties> EventInfo{"event_info_popup"};
inline constexpr UIPopupShortcut<EventTeaserPopupProperties> EventTeaser{"event_teaser_popup"};
inline constexpr UIPopupShortcut<EventEndPopupPopupProperties> EventEnd{"event_end_popup"};
// This id lacks the "popup" ending that the others have, so ids cannot be worked out from the
// constants' names.
inline constexpr UIPopupShortcut<> SeedSpawnDecrease{"seed_spawn_decrease"};
}  // namespace Popup

}  // namespace UIViews
}  // namespace kivo
