/*
 * Tests weighted picks, seeding and the list helpers of the random utilities, which draw from the
 * engine's generator. Random results are checked by a tolerance, by repeating a seed or by
 * comparing contents regardless of order.
 */
#include "frame/util/random_utils.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using RandomTest = EngineTest;
using DictionaryExtensions::GetWeightedRandom;

TEST_F(RandomTest, PicksFollowTheWeightsAndZeroOnlyWinsAmongZeros) {
  OrderedMap<char, int> picks;
  for (int i = 0; i < 2000; ++i) {
    ++picks[GetWeightedRandom(OrderedMap<char, int>{{'x', 0}, {'a', 1}, {'b', 3}, {'y', 0}})];
    ++picks[GetWeightedRandom(OrderedMap<char, float>{{'x', 0}, {'a', 0.1f}, {'b', 0.3f}, {'y', 0}})];
    // Half of these draws round up to the total.
    ASSERT_EQ(GetWeightedRandom(OrderedMap<char, float>{{'a', 1e-45f}, {'y', 0}}), 'a');
  }
  // The two loops of 2000 make 4000 picks, and a has one part in four. The sum below shows that
  // the zero weights, first and last in the map, were never picked.
  EXPECT_NEAR(picks['a'], 1000, 100);
  EXPECT_EQ(picks['a'] + picks['b'], 4000);
  EXPECT_EQ(GetWeightedRandom(OrderedMap<char, int>{{'x', 0}, {'y', 0}}), 'y');
  EXPECT_EQ(GetWeightedRandom(OrderedMap<std::string, float>()), "");
  EXPECT_EQ(RandomUtils::WeightedRandom({}), -1);
}

TEST_F(RandomTest, SeedsRepeatAndAScopeLeavesTheEngineSequenceAlone) {
  RandomUtils::ChangeSeedByLevel(3);
  const std::string first = RandomUtils::String();
  RandomUtils::ChangeSeed(826);
  EXPECT_EQ(RandomUtils::String(), first);

  // A copy taken before the scope gives the number the engine would have drawn next. The scope has
  // to end before the comparison, as its end restores the sequence.
  RandomGenerator undisturbed = EngineRandom();
  {
    const SeededScope seeded(7);
    EngineRandom().Next();
  }
  EXPECT_EQ(EngineRandom().Next(), undisturbed.Next());
}

TEST_F(RandomTest, ListsLoseNothingAndEmptyOnesThrow) {
  const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> list = all;
  RandomUtils::Shuffle(list);
  // A shuffle may leave eight elements in place, but only once in 40,320 orders.
  EXPECT_NE(list, all);
  std::vector<int> popped;
  while (!list.empty()) popped.push_back(RandomUtils::RandomPop(list));
  EXPECT_THAT(popped, testing::UnorderedElementsAreArray(all));
  EXPECT_THROW(RandomUtils::RandomElement(list), Error);
  EXPECT_THROW(RandomUtils::Int(2, 1), Error);
  EXPECT_EQ(RandomUtils::Int(0, 0), 0);
}

}  // namespace
}  // namespace kivo
