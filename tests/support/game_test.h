// A fixture with the whole game running: `game` plays it, and the contexts can be read and changed directly.
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace kivo {

class GameTest : public testing::Test {
 protected:
  explicit GameTest(DriverOptions options = {}, Tutorial tutorial = Tutorial::Off)
      : game(std::move(options)), tutorial_(tutorial) {}

  void SetUp() override { game.Start(tutorial_); }
  void TearDown() override {
    game.Quit();
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }

  Driver game;

 private:
  Tutorial tutorial_;
};

}  // namespace kivo
