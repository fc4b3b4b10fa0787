// The fixed ids, names, resource paths and numbers that gameplay, interface and analytics share.
#pragma once

#include <array>

namespace kivo::Constants {

namespace World {
// Two `const char*` compared with == compare addresses, not text. Wrap one side in a
// std::string_view or std::string before comparing a constant from this header with another C
// string.
inline constexpr const char* DEFAULT_WORLD = "default_world";
inline constexpr const char* XMAS_WORLD = "xmas_world";
}  // namespace World

namespace Currency {
// Where one of these serves as an id of the data files, its text has to equal the entry's name
// letter for letter, because entries are looked up by that text.
inline constexpr const char* XP = "xp";
inline constexpr const char* GOLD = "gold";
inline constexpr const char* DIAMOND = "diamond";
inline constexpr const char* STAR = "star";
inline constexpr const char* SEED_RAIN = "seed_rain";
inline constexpr const char* DOUBLE_SEED = "double_seed";
inline constexpr const char* LUCKY_SEED = "lucky_seed";
inline constexpr const char* NORMAL_KEY = "normal_key";
inline constexpr const char* GOLDEN_KEY = "golden_key";
inline constexpr const char* RICH_PLANTS = "rich_plants";
}  // namespace Currency

namespace Analytics {
inline constexpr const char* UI_CLICK = "ui_click";
inline constexpr const char* TASK_COMPLETED = "task_completed";
inline constexpr const char* ECON_EARN = "econ_earn";
inline constexpr const char* ECON_SPEND = "econ_spend";
// The value is not the constant's name in lower case, as it is for its neighbours, so a search for
// the event needs `iap_shop_funnel`.
inline constexpr const char* IAP_FUNNEL = "iap_shop_funnel";
inline constexpr const char* FTUE = "ftue";
inline constexpr const char* LOAD_FUNNEL = "load_funnel";
// Effects has a LEVEL_UP too, as well as an ORDER_COMPLETE and a BOX_OPEN, with sound paths as
// values. Keep the namespace in front: with using-directives for both, the bare name is ambiguous.
inline constexpr const char* LEVEL_UP = "level_up";
inline constexpr const char* ORDER_COMPLETE = "order_complete";
inline constexpr const char* UPGRADE_PLANT = "upgrade_plant";
inline constexpr const char* PLOT_COMPLETE = "plot_complete";
inline constexpr const char* BOX_OPEN = "box_open";
inline constexpr const char* BIRD_CHANGE = "bird_change";
// Shortened in the value: the event is `bfly_funnel`, not `butterfly_funnel`.
inline constexpr const char* BUTTERFLY_FUNNEL = "bfly_funnel";
inline constexpr const char* BOOSTER = "booster";
inline constexpr const char* META_FARM = "meta_farm";
inline constexpr const char* PRODUCTION = "production";
inline constexpr const char* EVENT_FUNNEL = "event_funnel";
inline constexpr const char* EVENT_REWARD = "event_reward";

// Completing one of these levels in the default world is reported for attribution.
inline constexpr std::array LEVEL_COMPLETED_EVENT_LIST{2,   5,   10,  20,  50,  100, 150, 200,
                                                       300, 400, 500, 600, 700, 800, 900, 1000};
}  // namespace Analytics

namespace Perks {
// A perk added here must also go into ALL below. The check of configured ids takes its list for
// the kind Perk from there, so a perk that is missing from it is refused at load even though its
// constant exists.
inline constexpr const char* GOLD_DROP = "zu_drop_gold";
// The name says seed but the value says plant; data files have to write `zu_drop_golden_plant`.
inline constexpr const char* GOLDEN_SEED_DROP = "zu_drop_golden_plant";
inline constexpr const char* ORDER_DROP = "zu_drop_order_item";
inline constexpr const char* PRODUCT_DROP = "zu_drop_product_item";
inline constexpr const char* BUTTERFLY_DROP = "zu_drop_butterfly";
// Distinct from Currency::DOUBLE_SEED, whose value is `double_seed` without the prefix.
inline constexpr const char* DOUBLE_SEED_DROP = "zu_drop_double_seed";
// What a bird's perkId may be, besides none.
inline constexpr std::array ALL{GOLD_DROP,    GOLDEN_SEED_DROP, ORDER_DROP,
                                PRODUCT_DROP, BUTTERFLY_DROP,   DOUBLE_SEED_DROP};
}  // namespace Perks

namespace Effects {
// The sound paths carry no file extension, and their folders and hyphens are part of the value.
inline constexpr const char* BOARD_MUSIC = "Sounds/Music/Gameplay";
inline constexpr const char* META_MUSIC = "Sounds/Music/Home-Screen";
inline constexpr const char* TAP = "Sounds/UI/UI-Tap";
inline constexpr const char* TAP_SEED = "Sounds/UI/UI-Tap-Seed";
inline constexpr const char* TAP_BOOSTERS = "Sounds/UI/UI-Tap-Boosters";
inline constexpr const char* PACK_PURCHASED = "Sounds/UI/Pack-Purchased";
inline constexpr const char* COIN_PURCHASED = "Sounds/UI/Coin-Purchased";
inline constexpr const char* LEVEL_UP = "Sounds/UI/Level-Up";
inline constexpr const char* ORDER_COMPLETE = "Sounds/UI/UI-Tap-Order-Complete";
inline constexpr const char* UPGRADE_VEGGIE = "Sounds/UI/Upgrade-Veggie";
inline constexpr const char* BOX_OPEN = "Sounds/UI/Box-Open";
inline constexpr const char* BIRD_INFO = "Sounds/UI/Bird-Info";
inline constexpr const char* BIRD_TAP = "Sounds/Board/Bird-Tap";
inline constexpr const char* AREA_GROW_LEVEL_UP = "Sounds/Board/Area-Grow-Level-Up";
// The file is named after coins although the constant says gold.
inline constexpr const char* PICK_UP_GOLD = "Sounds/Board/Pick-Up-Coins";

// Playing a group plays one of its sounds at random.
inline constexpr const char* PICK_UP_VEGGIE_GROUP = "Veggie-Pickup";
// The members are full paths, while the group above is a bare name. Nothing in these constants
// ties a sound to its group, so a fourth sound needs more than a constant here.
inline constexpr const char* PICK_UP_VEGGIE_1 = "Sounds/Board/Veggie-Pickup-1";
inline constexpr const char* PICK_UP_VEGGIE_2 = "Sounds/Board/Veggie-Pickup-2";
inline constexpr const char* PICK_UP_VEGGIE_3 = "Sounds/Board/Veggie-Pickup-3";
// This group has four sounds where the pick-up group has three, so code that lists the members
// cannot use one count for both.
inline constexpr const char* BARN_VEGGIE_FLY_GROUP = "Barn-Veggie-Fly";
inline constexpr const char* BARN_VEGGIE_FLY_1 = "Sounds/Board/Barn-Veggie-Fly-1";
inline constexpr const char* BARN_VEGGIE_FLY_2 = "Sounds/Board/Barn-Veggie-Fly-2";
inline constexpr const char* BARN_VEGGIE_FLY_3 = "Sounds/Board/Barn-Veggie-Fly-3";
inline constexpr const char* BARN_VEGGIE_FLY_4 = "Sounds/Board/Barn-Veggie-Fly-4";
}  // namespace Effects

namespace Level {
inline constexpr float REWARD_ANIMATION = 0.3f;       // seconds of a reward's count-up
// Seeds placed at -0.25 and +0.25 from the middle are 0.5 apart.
inline constexpr float DOUBLE_SEED_DISTANCE = 0.25f;  // half the gap between seeds dropped together

inline constexpr const char* FARM_PATH = "Prefabs/Farm/Farm";
inline constexpr const char* EMPTY_PATH = "Prefabs/Farm/Empty";
// Lies under Board/Birds, unlike the building's counterpart below, which lies under Farm.
inline constexpr const char* BIRD_CONTEXT_UI = "Prefabs/Board/Birds/BirdContextUI";
inline constexpr const char* BUILDING_CONTEXT_UI = "Prefabs/Farm/BuildingContextUI";

// Indexed by ItemRarity.
inline constexpr std::array RARITY_COLORS{"1CD217", "116EE9", "8F21D4", "FA7901"};

namespace GridLayer {
// Plain ints rather than an enum, so they serve as layer numbers without a cast; the two values
// have to stay different.
inline constexpr int TILE = 0;
inline constexpr int OBJECT = 1;
}  // namespace GridLayer
}  // namespace Level

namespace Input {
// The screen's dots per inch, or 160 where the platform does not know.
float GetScreenDpi();
// How far a finger moves before it drags, in pixels, squared.
int DRAG_THRESHOLD_SQR();
}  // namespace Input

}  // namespace kivo::Constants
