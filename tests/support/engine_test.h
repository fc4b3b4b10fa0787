// A fixture with the real engine, the game's assets and all classes, but no game running.
#pragma once

#include <gmock/gmock.h>

#include "core/files.h"
#include "core/log.h"
#include "engine/object/class_registry.h"
#include "engine/object/engine.h"

namespace kivo {

class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;  // fails the test if an error was logged and not taken

  void Frames(int count = 1);
  void Play(float seconds);
  Object& Make(std::string_view templateJson, Object* parent = nullptr);
  void WriteAsset(std::string_view file, std::string_view content);  // hides a real asset of that name
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  TemporaryFolder folder;
  Engine engine;
  ClassRegistry& classes;

 private:
  std::vector<std::string> errors_;
  Connection logging_;
};

// The folder tests/ of the source tree, for fixtures.
std::filesystem::path TestsFolder();

}  // namespace kivo
