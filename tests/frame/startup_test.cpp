/*
 * Loads the "Entry" scene over a small set of assets and follows Init through its steps, first
 * with sound data and then with one thing damaged at a time. Sound data must wait for consent and
 * then report each step it completes. Damaged data must end the run with exit code 1 and a single
 * message, and leave the save file byte for byte as it was.
 */
#include "engine/object/scenes.h"
#include "frame/save/database_service.h"
#include "frame/services/app_services.h"
#include "frame/startup/init.h"
#include "platform/local_reports.h"
#include "services/app/gdpr_service.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// With data that is just enough to load a world, but not to play in it.
class StartupTest : public EngineTest {
 protected:
  StartupTest() {
    WriteAsset("Scenes/UI.json", "{}");
    WriteAsset("Data/Index.json", R"(["All"])");
    WriteAsset("Data/All.json",
               R"({"xp": {"CurrencyConfig": {}}, "farm": {"FarmConfig": {}}, "plot": {"PlotConfig": {}},
                                    "default_world": {"WorldConfig": {}}, "xmas_world": {"WorldConfig": {}}})");
  }

  const std::filesystem::path saveFile = Singleton<AppInfo>().dataPath / "gameDB";
};

TEST_F(StartupTest, WaitsForConsentThenLoadsAndReportsItsSteps) {
  const Init& init = *Scenes::Load("Entry").FindInChildren<Init>();
  Frames(30);
  // Without consent the progress stays at 2 however long it is given; the loop below allows up to
  // 60 frames once consent is there.
  EXPECT_EQ(init.Progress().current, 2);
  AppServices::Gdpr().SetConsent(true);
  for (int i = 0; i < 60 && init.Progress().current < 8; ++i) Frames();
  // These further frames show that it rests at 8 of 9 and does not finish.
  Frames(10);
  EXPECT_EQ(init.Progress().current, 8);
  EXPECT_EQ(init.Progress().max, 9);

  std::string steps;
  for (const Json& line : Singleton<LocalReports>().Read("attribution")) {
    const Json* values = line.Find("values");
    // Reports without a step are passed over. The suffix becomes a space, so
    // "LoadSaveDataStartupState" adds "LoadSaveData ".
    if (values && values->Find("step")) steps += ReplaceAll(values->At("step").AsString(), "StartupState", " ");
  }
  EXPECT_EQ(steps,
            "InitializeApp InitializeAppServices InitializeGameServices LoadUIScene LoadConfigData LoadSaveData "
            "LoadPlayerData ");
}

// One thing to spoil before the start: the whole save file, one record in it or one asset. For
// File, `name` is only a label, as the path is fixed. `message` is a part of the expected failure.
struct Damage {
  enum { File, Record, Asset } kind;
  std::string name;
  std::string content;
  std::string message;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class BadStartupTest : public StartupTest, public testing::WithParamInterface<Damage> {};

TEST_P(BadStartupTest, StopsWithOneMessageAndLeavesTheSaveAlone) {
  const auto& [kind, name, content, message] = GetParam();
  // Consent is stored first, so that startup does not stop to wait for it. The damage comes after,
  // since it may replace this very record or the whole file.
  DatabaseService(saveFile.parent_path()).SetText("core_persistence", R"({"is_accepted": "true"})", true);
  if (kind == Damage::File) WriteFile(saveFile, content);
  if (kind == Damage::Record) DatabaseService(saveFile.parent_path()).SetText(name, content, true);
  if (kind == Damage::Asset) WriteAsset(name, content);
  const std::optional<std::string> before = ReadFile(saveFile);

  Scenes::Load("Entry");
  Play(2);
  // Losing focus and shutting down are moments when a running game would save; after a failed
  // start neither may touch the file.
  engine.SetFocused(false);
  engine.ShutDown();
  EXPECT_EQ(engine.ExitCode(), 1);
  EXPECT_THAT(engine.FailureMessage(), HasSubstr(message));
  // Exactly one error is logged, and it is the failure message itself.
  EXPECT_THAT(TakeErrors(), ElementsAre(engine.FailureMessage()));
  EXPECT_TRUE(ReadFile(saveFile) == before);
}

// Malformed JSON is reported by the record's key or the asset's name without extension, an empty
// or blank asset by its file path. A bad value deep in an asset is named by the chain of keys that
// leads to it.
INSTANTIATE_TEST_SUITE_P(
    Damaged, BadStartupTest,
    testing::Values(Damage{Damage::File, "gameDB", std::string(4096, 'x'), "gameDB"},
                    Damage{Damage::Record, "core_persistence", R"({"is_accepted": "maybe"})", "'is_accepted'"},
                    Damage{Damage::Record, "meta_data", "{", "'meta_data'"},
                    Damage{Damage::Record, "xmas_world_world_data", "[]", "'xmas_world_world_data'"},
                    Damage{Damage::Record, "default_world_board_data", R"({"objects": [{"Position": 1}]})",
                           "'default_world_board_data'"},
                    Damage{Damage::Asset, "Scenes/UI.json", R"({"Nonsense": {}})", "Scenes/UI"},
                    Damage{Damage::Asset, "Data/All.json", "{", "Data/All"},
                    // Named by their paths, which hold the folder of the assets.
                    Damage{Damage::Asset, "Data/All.json", "", "/assets/Data/All.json' is empty"},
                    Damage{Damage::Asset, "KivoAnalyticsSettings.json", "\n",
                           "/assets/KivoAnalyticsSettings.json' is empty"},
                    Damage{Damage::Asset, "Scenes/UI.json", "", "/assets/Scenes/UI.json' is empty"},
                    Damage{Damage::Asset, "Data/All.json", R"({"xp": {"CurrencyConfig": {"themeColorId": "qm_xp"}}})",
                           "Data/All: xp: CurrencyConfig: themeColorId: 'qm_xp'"}));

}  // namespace
}  // namespace kivo
