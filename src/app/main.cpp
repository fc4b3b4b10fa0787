#include <CLI/CLI.hpp>
#include <random>

#include "app/assets.h"
#include "app/launch.h"
#include "app/registration.h"
#include "app/start_failure.h"
#include "engine/object/class_registry.h"
#include "engine/object/engine.h"
#include "engine/object/resources.h"
#include "engine/object/template.h"
#include "engine/sdl/mixer_output.h"
#include "engine/sdl/outside_endings.h"
#include "engine/sdl/window.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"

namespace kivo {
namespace {

struct Options {
  std::string dataFolder;
  std::string assets;
  std::string size;  // the phone's, or less to fit the desktop
  bool developerTools = false;
};

// In an engine of its own, since the game's has ended. Not every desktop can show a message box, so that is only for
// when the game's own templates are what is broken.
void ShowFailure(Window& window, const EngineOptions& options, const std::string& message) {
  try {
    Engine engine(options);
    RegisterClasses(Singleton<ClassRegistry>());
    Object& screen = Template::Load("Prefabs/UI/StartFailure").Instantiate();
    screen.FindDescendant("Message")->Get<Text>().SetText(message);
    screen.FindDescendant("Quit")->Get<Button>().clicked.Connect(screen, [&engine] { engine.RequestQuit(); });
    window.Run(engine);
  } catch (const std::exception&) {
    window.ShowError(message);
  }
}

int Play(const Options& chosen) {
  // Assigned rather than braced: GCC 12 destroys twice the members made before an initializer that throws.
  EngineOptions options;
  options.assetRoots = AssetRoots(chosen.assets);
  options.seed = std::random_device()();
  options.app.dataPath = chosen.dataFolder.empty() ? DefaultDataFolder() : std::filesystem::absolute(chosen.dataFolder);
  options.app.developerTools = chosen.developerTools;
  const DataFolderLock lock(options.app.dataPath);
  Window window(options.app.productName,
                chosen.size.empty() ? std::nullopt : std::optional(ParseScreenSize(chosen.size)));
  options.screenSize = window.Layout().screenSize;

  std::optional<Engine> engine(options);
  if (const auto icon = Resources::Locate("SpriteAtlases/Icons/Logo", ".svg")) window.SetIcon(*icon);
  Singleton<Desktop>().Connect();
  ConnectSoundDevice();
  LaunchGame();
  window.Run(*engine);
  engine->ShutDown();
  const std::string failure = engine->FailureMessage();
  const int exitCode = engine->ExitCode();
  engine.reset();
  if (!failure.empty()) ShowFailure(window, options, failure);
  return exitCode;
}

}  // namespace
}  // namespace kivo

int main(int argc, char** argv) {
  kivo::OutsideEndings::OutlastClosedOutput();
  const kivo::AppInfo info;
  kivo::Options options;
  CLI::App cli(info.productName + ": birds sow, you swipe, the farm grows.");
  cli.add_option("--data-dir", options.dataFolder, "Where the saved game lies (default: your XDG data folder)");
  // Checked at the start, where the refusal also reaches a player who has no terminal.
  cli.add_option("--assets", options.assets, "Another folder of game data");
  cli.add_option("--size", options.size, "The window's first size (default: 540x960, or less to fit the screen)")
      ->type_name("WxH");
  cli.add_flag("--dev", options.developerTools, "Switch the developer tools on; Tab opens the console");
  cli.set_version_flag("--version", info.productName + " " + info.version);
  CLI11_PARSE(cli, argc, argv);

  try {
    return kivo::Play(options);
  } catch (const std::exception& error) {
    kivo::ReportStartFailure(error.what());
    return EXIT_FAILURE;
  }
}
