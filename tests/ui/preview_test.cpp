/*
 * Asks the shared preview cache for a path that fails and one that loads, and checks the
 * callbacks, the logged error and when the cache lets go of the picture.
 */
#include "support/game_test.h"
#include "ui/preview/prefab_preview_cache.h"

namespace kivo {
namespace {

using PreviewTest = GameTest;

TEST_F(PreviewTest, AFailedPictureDoesNotStopTheNextWhichIsSharedAndDroppedWhenUnused) {
  game.TolerateErrors();
  PrefabPreviewCache& cache = PrefabPreviewCache::Instance();
  const std::string bird = "Prefabs/Board/Birds/Looks/Bluebird";
  std::vector<std::string> pictures;
  const auto ask = [&](const std::string& path) {
    return cache.GetPreview({path, {64, 64}}, [&pictures, path](const Sprite&) { pictures.push_back(path); });
  };
  {
    const Connection missing = ask("Prefabs/Missing"), first = ask(bird);
    game.Frames(4);
    EXPECT_THAT(pictures, testing::ElementsAre(bird));
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("Prefabs/Missing")));

    const Connection second = ask(bird);
    EXPECT_EQ(pictures.size(), 2u) << "a picture that is there comes at once";
    // As long as the wait after the block, so the held connections, not the time passed, must be
    // what keeps the picture.
    game.Wait(11);
    EXPECT_TRUE(cache.Holds(bird));
  }
  game.Wait(11);
  EXPECT_FALSE(cache.Holds(bird));
  game.Quit();
  game.TakeErrors();  // the crash service's late report of the same failure
}

}  // namespace
}  // namespace kivo
