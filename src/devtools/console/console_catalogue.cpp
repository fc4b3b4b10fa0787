/*
 * Builds the fixed table from which ConsoleCommands makes its entries before any function is
 * bound. A row holds an id, then parameters, then a description, and the parts left out stay
 * empty. The number of parameters in a row must equal that of the function bound to its id, or
 * binding throws.
 */
#include "devtools/console/console_catalogue.h"

namespace kivo {

ConsoleCatalogue ConsoleCatalogue::OfTheGame() {
  // A bare string such as "amount" becomes a Parameter without a description through the implicit
  // constructor; "cmd" spells out both. Rows hold string views, not copies, so their texts must
  // outlive the catalogue, as literals do.
  std::vector<Command> commands = {
      {"help", {Parameter("cmd", "Command ID")}, "Command to provide more information about other commands."},
      {"cmdlist", {}, "Shows all commands"},
      {"clear_history", {}, "Clears user's command history."},
      {"print", {"text"}, "Prints log with Log::Info"},
      {"clear", {}, "Clears all logs"},
      {"snapshot"},

      {"debug_tools"},
      {"open_settings"},
      {"complete_all_tutorials"},

      {"add_currency", {"currencyId", "amount"}},
      {"remove_currency", {"currencyId", "amount"}},
      {"level_up", {"count"}},
      {"refresh_daily_shop_deals"},

      {"get_random_bird"},
      {"unlock_all_birds"},
      {"unlock_bird", {"str"}},
      {"maximize_all_birds"},
      {"reset_birds"},
      {"lower_bird_reqs"},

      {"set_order_count", {"amount"}},
      {"set_plot_order_count", {"amount"}},
      {"set_plot_level", {"amount"}},

      {"reset_double_seed"},
      {"reset_lucky_seed"},
      {"reset_rich_plants"},
      {"reset_seed_rain"},

      {"end_butterfly_event"},
      {"collect_next_butterfly_event_reward"},
      {"spawn_butterfly", {"amount"}},

      {"complete_active_orders"},
      {"skip_active_orders"},
      {"speed_up_seed"},
      {"remove_speed_up_seed"},
      {"fill_farm"},
      {"reset_prod_data"},

      {"enter_world", {"worldId"}},
      {"tease_xmas_event"},
      {"start_xmas_event"},
      {"end_xmas_event"},
      {"maximize_plants"},

      {"print_stats"},
      {"export_stats"},
      {"session_info"},
      {"player_lifetime_summary"},

      {"reset_game"},
      {"enable_bot", {"val"}},
      {"disable_tutorial"},
      {"next_tutorial_step"},

      {"generic", {"title", "text", "buttonText"}},
      {"shop"},
      {"show_ui", {"val"}},
      {"safe_area"},
      {"refresh_safe_area"},
  };
  // A property needs only its id here, since its type comes from the bound getter. The console
  // looks among commands first, so a property must not share an id with one.
  return {std::move(commands), {"player_level", "timescale"}};
}

}  // namespace kivo
