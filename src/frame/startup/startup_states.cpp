#include "frame/startup/startup_states.h"

#include <array>

#include "board/game/game.h"
#include "board/game/unique_id.h"
#include "board/input/input_controller.h"
#include "board/loading/migrate_extensions.h"
#include "core/app_info.h"
#include "engine/object/engine.h"
#include "engine/object/object.h"
#include "engine/object/time.h"
#include "entities/contexts.h"
#include "frame/config/data_service.h"
#include "frame/save/save_health.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/services/settings.h"
#include "frame/startup/player_data.h"
#include "frame/view/safe_area.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/properties/generic_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/scene_service.h"
#include "shop/actions/action_queue.h"
#include "shop/actions/actions.h"

namespace kivo {
namespace {

// A start-up that is quicker than this lingers a moment, so that the splash screen does not just flash by.
constexpr double kQuickStartSeconds = 3.25;
constexpr float kLingerSeconds = 0.35f;

struct SaveFileWords {
  std::string_view title, text;  // {} in the text stands for why, where there is a reason
};

// In the order of SaveHealth::Telling.
constexpr std::array<SaveFileWords, 4> kSaveFileWords{{
    {"Farm repaired", "Your saved farm was damaged and has been repaired.\nHappy farming!"},
    {"Farm mended",
     "Part of your saved farm could not be read as it was saved and has been mended. A copy of the save as it was is "
     "kept beside it.\nHappy farming!"},
    {"New farm", "Your saved farm was empty, so a new farm begins.\nHappy farming!"},
    {"Farm kept", "Your farm can't be erased: {}.\nNothing was erased."},
}};

// In the queue, so that it waits for the popups that the start brings.
void TellOfSaveFile(const SaveHealth::Told& told) {
  const SaveFileWords& words = kSaveFileWords.at(static_cast<size_t>(told.telling));
  const auto says = [&words, why = told.why](GenericPopupProperties& popup) {
    popup.title = words.title;
    popup.text = fmt::format(fmt::runtime(words.text), why);
    popup.buttonText = "OK";
  };
  ChapterQueue().Push<ShowPopupAction>(std::string(UIViews::Generic),
                                       ShowPopupAction::With<GenericPopupProperties>(says));
}

void TellOfSaveFile() {
  for (const SaveHealth::Told& told : Singleton<SaveHealth>().TakeTellings()) TellOfSaveFile(told);
}

}  // namespace

void InitializeAppStartupState::Run() {
  Dbg::Log("Game Initialization Started");
  const AppInfo& app = Singleton<AppInfo>();
  if (const auto settings = CoreSettings::Instance()) {
    Dbg::Log(fmt::format("App Name: {} Bundle ID: {} App Version: {} BuildNumber: {}", app.productName,
                         settings->bundleId, app.version, settings->buildNumber));
  }
  Time::SetTargetFrameRate(60);
  Succeed();
}

void InitializeAppServicesStartupState::Run() {
  awaited_ = AppServices::OnInitialized().Connect([this] { Succeed(); });
  AppServices::Initialize(Abort);
}

void InitializeGameServicesStartupState::Run() {
  awaited_ = GameServices::OnInitialized().Connect([this] {
    Succeed();
    Dbg::Log("Initialized Game services");
  });
  GameServices::Initialize(Abort);
}

void LoadUISceneStartupState::Run() {
  GameServices::Scene().LoadScene(
      "UI", [this] { Succeed(); }, [this](float fraction) { SetCurrentProgression(fraction); }, Abort);
}

void LoadConfigDataStartupState::Run() {
  const auto progression = [this](int fileIndex, int fileCount, float currentFileProgression) {
    SetCurrentProgression((static_cast<float>(fileIndex) + currentFileProgression) / static_cast<float>(fileCount));
  };
  GameServices::Data().LoadConfig({progression, [this] { Succeed(); }, Abort});
}

// Each world's records must be readable before any is loaded. The ids that their boards hold are kept from new ones,
// which a session of the same seed would draw again.
void LoadSaveDataStartupState::Run() {
  for (const ConfigEntity& world : ConfigCtx().GetGroup(ConfigMatcher::WorldConfig)) {
    TakeSavedUniqueIds(GameServices::Save().CheckWorldRecords(world.uniqueId().id));
  }
  Succeed();
}

void LoadPlayerDataStartupState::Run() {
  const std::optional<MetaSaveData> record = GameServices::Save().LoadMeta();
  InitializePlayerData(record);
  if (record) MigrateExtensions::MigrateToV14(*record);
  Succeed();
}

void LoadWorldDataStartupState::Run() {
  WorldHelper::LoadWorld(MetaCtx().world().id);
  Dbg::Log(fmt::format("{}", Time::RealElapsed()));
  if (Time::RealElapsed() < kQuickStartSeconds) {
    AppServices::EngineHost().DelayedCall(*this, kLingerSeconds, [this] { Succeed(); });
  } else {
    Succeed();
  }
}

void StartGameStartupState::Run() {
  Object& game = Object::Create("_Game");
  const Game& playing = game.Add<Game>();
  game.Add<InputController>();
  Succeed();
  SafeArea::RefreshSafeArea();
  GameServices::Save().SetGameLaunched(true);
  GameServices::Tutorial().InitializePanel();
  // Also what comes later, such as a record read otherwise at a change of world, or a repair at a save.
  TellOfSaveFile();
  // Not while the game ends: its services are going, and no popup would be seen. A telling that fails must not
  // fail the save that raised it.
  Singleton<SaveHealth>().ToTell.Connect(playing, [] {
    if (Engine::Current().IsQuitRequested()) return;
    try {
      TellOfSaveFile();
    } catch (const std::exception& failure) {
      Log::Warning("The player could not be told of the save file: {}", failure.what());
    }
  });
}

void FailedStartupState::Run() { Succeed(); }

}  // namespace kivo
