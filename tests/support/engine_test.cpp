/*
 * Runs the engine for one test over a temporary folder, steps it on request, and fails the test
 * for errors that were not taken. The options put the folder's own assets before the game's and
 * fix the simulated time. The constructor then registers the classes, so that Make can build their
 * components from a template, and begins to collect errors.
 */
#include "support/engine_test.h"

#include "app/assets.h"
#include "app/registration.h"
#include "engine/object/template.h"

namespace kivo {
namespace {

EngineOptions OptionsIn(const std::filesystem::path& folder) {
  // Found before the braces: GCC 12 destroys twice the members made before an initializer that throws.
  std::vector<std::filesystem::path> roots = AssetRoots();
  roots.insert(roots.begin(), folder / "assets");
  EngineOptions options{.app = {.dataPath = folder / "data"}, .assetRoots = std::move(roots)};
  options.simulatedNow = DateTime::FromCivil({2026, 3, 1, 9});
  std::filesystem::create_directories(options.app.dataPath);
  return options;
}

}  // namespace

EngineTest::EngineTest() : engine(OptionsIn(folder.Path())), classes(Singleton<ClassRegistry>()) {
  RegisterClasses(classes);
  Singleton<LogStream>().echo = false;
  logging_ = Singleton<LogStream>().received.Connect([this](const LogMessage& message) {
    if (message.level < LogLevel::Error) return;
    errors_.push_back(message.trace.empty() ? message.text : message.text + " in " + message.trace);
  });
}

EngineTest::~EngineTest() {
  // Comes before the check, so that errors logged while the engine shuts down count as well.
  engine.ShutDown();
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Step(1.f / 60);
}

// At 60 frames a second, 0.4 seconds are 24 frames; rounding absorbs a product that falls just
// short of a whole number.
void EngineTest::Play(float seconds) { Frames(RoundToInt(seconds * 60)); }

Object& EngineTest::Make(std::string_view templateJson, Object* parent) {
  return Template::FromJson(Json::Parse(templateJson)).Instantiate(parent);
}

void EngineTest::WriteAsset(std::string_view file, std::string_view content) {
  WriteFile(folder.Path() / "assets" / file, content);
}

std::filesystem::path TestsFolder() { return AssetRoots().front().parent_path() / "tests"; }

}  // namespace kivo
