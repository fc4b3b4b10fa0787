/*
 * Gathers the registration functions of the separate folders into two calls, one that fills the
 * class registry and one that fills the console's commands. The two are apart because LaunchGame
 * needs the classes at every start but the commands only with the developer tools on. A folder
 * takes part by a declaration and a call here: with the call left out the program still builds,
 * but this code registers nothing of that folder.
 */
#include "app/registration.h"

namespace kivo {

// Each of these lies in the register.cpp of the folder it is named after.
void RegisterMetaFarmCommands(ConsoleCommands&);
// Declared by hand rather than through headers, so the compiler cannot compare these with their
// definitions. A parameter type that differs names another overload, which shows only when linking
// fails.
void RegisterMetaFarm(ClassRegistry&);
void RegisterMetaProductionCommands(ConsoleCommands&);
void RegisterMetaProduction(ClassRegistry&);
void RegisterScreensPanels(ClassRegistry&);
void RegisterMetaLevelCommands(ConsoleCommands&);
void RegisterMetaLevel(ClassRegistry&);
void RegisterMetaOrdersCommands(ConsoleCommands&);
void RegisterMetaOrders(ClassRegistry&);
void RegisterShopViewsCommands(ConsoleCommands&);
void RegisterShopViews(ClassRegistry&);
void RegisterShopDailyRewards(ClassRegistry&);
void RegisterShopSeasonsCommands(ConsoleCommands&);
void RegisterShopSeasons(ClassRegistry&);
void RegisterShopButterfliesCommands(ConsoleCommands&);
void RegisterShopButterflies(ClassRegistry&);
void RegisterBoardBoostersCommands(ConsoleCommands&);
void RegisterBoardBoosters(ClassRegistry&);
void RegisterBoardPlants(ClassRegistry&);
// Has no counterpart that takes a ClassRegistry, and neither has RegisterMetaCurrencyCommands, so
// both are called from RegisterCommands alone.
void RegisterBoardBirdsCommands(ConsoleCommands&);
void RegisterBoardCommands(ConsoleCommands&);
void RegisterBoardField(ClassRegistry&);
void RegisterUiPreview(ClassRegistry&);
void RegisterUiFlying(ClassRegistry&);
void RegisterUiViewModels(ClassRegistry&);
void RegisterUI(ClassRegistry&);
void RegisterBoard(ClassRegistry&);
void RegisterScreensMetaScreen(ClassRegistry&);
void RegisterScreensSettingsCommands(ConsoleCommands&);
void RegisterScreensSettings(ClassRegistry&);
void RegisterMetaWorldsCommands(ConsoleCommands&);
void RegisterMetaWorlds(ClassRegistry&);
void RegisterScreensTutorialCommands(ConsoleCommands&);
void RegisterScreensTutorial(ClassRegistry&);
void RegisterDevtoolsCommands(ConsoleCommands&);
void RegisterDevtools(ClassRegistry&);
void RegisterServicesGameCommands(ConsoleCommands&);
void RegisterScreensModules(ClassRegistry&);
void RegisterMetaCurrencyCommands(ConsoleCommands&);
void RegisterFrameCommands(ConsoleCommands&);
void RegisterEngineDraw(ClassRegistry&);
void RegisterServicesGame(ClassRegistry&);
void RegisterServicesApp(ClassRegistry&);
void RegisterEngineWidgets(ClassRegistry&);
void RegisterEngineInput(ClassRegistry&);
void RegisterFrame(ClassRegistry&);
void RegisterEngineMotion(ClassRegistry&);

// May run twice in one process: LaunchGame calls it for the game's engine, and main.cpp again for
// the engine that shows a failure. A function called here must therefore not count on running only
// once.
void RegisterClasses(ClassRegistry& classes) {
  // The order does not matter.
  RegisterMetaFarm(classes);
  RegisterMetaProduction(classes);
  RegisterScreensPanels(classes);
  RegisterMetaLevel(classes);
  RegisterMetaOrders(classes);
  RegisterShopViews(classes);
  RegisterShopDailyRewards(classes);
  RegisterShopSeasons(classes);
  RegisterShopButterflies(classes);
  RegisterBoardBoosters(classes);
  RegisterBoardPlants(classes);
  RegisterBoardField(classes);
  RegisterUiPreview(classes);
  RegisterUiFlying(classes);
  RegisterUiViewModels(classes);
  RegisterUI(classes);
  RegisterBoard(classes);
  RegisterScreensMetaScreen(classes);
  RegisterScreensSettings(classes);
  RegisterMetaWorlds(classes);
  RegisterScreensTutorial(classes);
  // Runs whether or not the developer tools are on; only the commands and the start of the tools
  // depend on that setting.
  RegisterDevtools(classes);
  RegisterScreensModules(classes);
  RegisterEngineDraw(classes);
  RegisterServicesGame(classes);
  RegisterServicesApp(classes);
  RegisterEngineWidgets(classes);
  RegisterEngineInput(classes);
  RegisterFrame(classes);
  RegisterEngineMotion(classes);
}

// LaunchGame passes a local object and then moves it into StartDeveloperTools, so the functions
// called here must not keep a reference to the console they are given.
void RegisterCommands(ConsoleCommands& console) {
  // Nor does it here: the console's catalogue decides it.
  RegisterMetaFarmCommands(console);
  RegisterMetaProductionCommands(console);
  RegisterMetaLevelCommands(console);
  RegisterMetaOrdersCommands(console);
  RegisterShopViewsCommands(console);
  RegisterShopSeasonsCommands(console);
  RegisterShopButterfliesCommands(console);
  RegisterBoardBoostersCommands(console);
  RegisterBoardBirdsCommands(console);
  RegisterBoardCommands(console);
  RegisterScreensSettingsCommands(console);
  RegisterMetaWorldsCommands(console);
  RegisterScreensTutorialCommands(console);
  RegisterDevtoolsCommands(console);
  RegisterServicesGameCommands(console);
  RegisterMetaCurrencyCommands(console);
  RegisterFrameCommands(console);
}

}  // namespace kivo
