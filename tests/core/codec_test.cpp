/*
 * Exercises the core value types: the JSON codec, the map that keeps insertion order, the general
 * Value, and dates and spans. Row and Chest are small described types that give the codec nested,
 * optional, enumerated and unsaved members to handle. CountedKey measures the map's cost in
 * comparisons instead of time, which makes that test independent of the machine.
 */
#include <gmock/gmock.h>

#include "core/class.h"

namespace kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap gives Mythic a value, 64, that differs from its position, so writing the position
// instead would show.
enum class Rarity { Common, Rare, Mythic = 64 };

struct Row {
  int weight = 1;
  // Not a field of the JSON: it is worked out after reading, so a Row made in code keeps 0.
  int doubled = 0;
  static void Describe(Class<Row>& c) {
    c.Field("weight", &Row::weight);
    // Runs once weight has been read, so the weight of 4 in the test below gives 8.
    c.AfterRead([](Row& row) { row.doubled = row.weight * 2; });
  }
};

struct Chest {
  std::string name;
  float chance = 0;
  Rarity rarity = Rarity::Common;
  Vec2 at;
  std::optional<std::vector<int>> levels;
  OrderedMap<int, Row> rows;
  DateTime opened;
  int scratch = 0;
  static void Describe(Class<Chest>& c) {
    c.Field("name", &Chest::name);
    c.Field("chance", &Chest::chance);
    c.Field("rarity", &Chest::rarity);
    c.Field("at", &Chest::at);
    c.Field("levels", &Chest::levels);
    c.Field("rows", &Chest::rows);
    c.Field("opened", &Chest::opened);
    // Still read from the input, where the test gives 3, but left out when the chest is written.
    c.Field("scratch", &Chest::scratch).NotSaved();
  }
};

TEST(Codec, ReadsLooselyAndWritesOneExactForm) {
  // The other spelling of the name, the comment, the vector as a list and the unknown member are
  // accepted because strict is not set.
  const auto chest = FromJson<Chest>(Json::Parse(R"({ "NAME": "a\n\"b", "chance": 0.1, "rarity": "mythic", // a comment
      "at": [1, 2], "rows": { "7": { "weight": 4 }, "-1": {} }, "scratch": 3, "unknown": 0 })"));
  EXPECT_EQ(chest.rows.At(7).doubled, 8);
  EXPECT_EQ(chest.scratch, 3);
  // Fields follow the order of Describe, while rows keep the order of the input, 7 before -1. The
  // enumerator becomes its number, the absent optional becomes null, and the empty row is written
  // with its default weight of 1.
  EXPECT_EQ(ToJson(chest).Dump(), R"({"name":"a\n\"b","chance":0.1,"rarity":64,"at":{"x":1.0,"y":2.0},"levels":null,)"
                                  R"("rows":{"7":{"weight":4},"-1":{"weight":1}},"opened":"0001-01-01T00:00:00Z"})");
}

TEST(Codec, ErrorsTellWhereAndWhatWasExpected) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"rows": {"1": {"weight": 1e12}}})", "rows: 1: weight: expected a number from"},
      {R"({"levels": [1, "2"]})", "levels: 1: expected a whole number"},
      {R"({"rarity": "Epic"})", "one of Common, Rare, Mythic"},
      {R"({"chance": null})", "chance: expected a number"},
      {R"({"colour": 1})", "Chest has no field 'colour'"},
      {R"({"name": )", "line 1, column 10"},
      {std::string(5000, '['), "nested more than"},
  };
  // Strict reading turns the unknown "colour" into an error. The long run of brackets has to end
  // in an error too, by a limit on the depth, and not in an exhausted stack.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Chest>(Json::Parse(text), {.strict = true}); },
                ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST(Codec, NumbersSurviveTheRoundTrip) {
  const auto again = []<class T>(T value) { return FromJson<T>(Json::Parse(ToJson(value).Dump())); };
  // Doubles of this size lie 128 apart, so a detour through one would lose the final 1.
  EXPECT_EQ(again(int64_t{639'000'000'000'000'001}), 639'000'000'000'000'001);
  EXPECT_EQ(again(1.f / 3), 1.f / 3);
  EXPECT_EQ(again(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
  EXPECT_EQ(again(-INFINITY), -INFINITY);
  // NaN is not equal to itself, so EXPECT_EQ could not be used here.
  EXPECT_TRUE(std::isnan(again(NAN)));
}

// A key that counts how often it is compared, to show what a look-up costs.
struct CountedKey {
  int value = 0;
  static inline int64_t comparisons = 0;
  static CountedKey FromJson(const Json& json) { return {static_cast<int>(json.AsInteger())}; }
  bool operator==(const CountedKey& other) const {
    ++comparisons;
    return value == other.value;
  }
};

}  // namespace
}  // namespace kivo

template <>
struct std::hash<kivo::CountedKey> {
  // Specialised outside kivo, as std::hash requires, and ahead of the first map that uses this
  // key. Equal keys get equal hashes because only the value counts.
  size_t operator()(const kivo::CountedKey& key) const { return std::hash<int>()(key.value); }
};

namespace kivo {
namespace {

TEST(OrderedMap, KeepsOrderAndFirstPlacesAtAnySize) {
  for (const int count : {5, 1000}) {
    OrderedMap<std::string, int> map;
    std::vector<std::string> order;
    // 7919 shares no factor with 5 or 1000, so every key comes up exactly once but out of numeric
    // order; for 5 they are 0, 4, 3, 2, 1.
    for (int i = 0; i < count; ++i) order.push_back(std::to_string((i * 7919) % count));
    for (const std::string& key : order) map.Set(key, 1);
    map.Set(order[0], 2);  // a key that is there already keeps its place
    map[order[1]] += 5;
    EXPECT_TRUE(map.Erase(order[2]));
    EXPECT_FALSE(map.Erase(order[2]));
    map.Set(order[2], 3);  // back, at the end
    // Moves the third key to the end, which is where erasing and setting it again should have put
    // it.
    std::rotate(order.begin() + 2, order.begin() + 3, order.end());
    EXPECT_EQ(map.Keys(), order) << count;

    const OrderedMap<std::string, int> copy = map;
    for (const auto& [key, value] : map) EXPECT_EQ(copy.At(std::string_view(key)), value);
    EXPECT_EQ(copy.GetOr(order[0].c_str()), 2);
    EXPECT_EQ(copy.At(order[1]), 6);
    EXPECT_EQ(copy.At(order.back()), 3);
    EXPECT_FALSE(copy.Contains("absent"));
    const auto inside = [&](const auto& entry) { return entry.first != order[0] && entry.first != order.back(); };
    // Removes all but the first and last entries in one call. The last one moves from place count
    // - 1 to place 1, and the look-ups below show that the map still finds it.
    EXPECT_EQ(map.EraseIf(inside), order.size() - 2);
    EXPECT_EQ(map.Keys(), (std::vector{order[0], order.back()}));
    EXPECT_EQ(map.At(order.back()), 3);
    EXPECT_FALSE(map.Contains(order[1]));
    map.clear();
    EXPECT_FALSE(map.Contains(order[0]));
    EXPECT_EQ(map["x"], 0);
  }
}

TEST(OrderedMap, ReadsItsMembersInLinearTime) {
  constexpr int kCount = 20'000;
  Json object = Json::Object();
  // Keys run from 20000 down to 1, so a map that sorted them would fail the check of the first
  // entry.
  for (int i = 0; i < kCount; ++i) object.Members().push_back({std::to_string(kCount - i), i});
  object.Members().push_back({"1", -1});  // the same key again keeps its place and takes the last value
  CountedKey::comparisons = 0;
  const auto map = FromJson<OrderedMap<CountedKey, int>>(object);
  for (int i = 1; i <= kCount; ++i) ASSERT_TRUE(map.Contains(CountedKey{i}));
  // The bound of 80,000 covers both the reading and the look-ups above, about two comparisons for
  // each. Searching the earlier keys one by one would need some 200 million for the reading alone.
  EXPECT_LT(CountedKey::comparisons, 4 * kCount);
  EXPECT_EQ(map.size(), size_t{kCount});
  EXPECT_EQ(map.begin()->first.value, kCount);
  EXPECT_EQ(std::prev(map.end())->second, -1);
}

TEST(Value, BringsListsMapsAndEnumeratorsIntoOneForm) {
  const Value value = OrderedMap<std::string, Rarity>{{"owl", Rarity::Rare}};
  // A map is held as a list of pairs, so its only entry is item 0.
  const auto& [key, rarity] = value.As<Value::List>().at(0).As<Value::Pair>();
  EXPECT_EQ(key.As<std::string>(), "owl");
  EXPECT_EQ(rarity.As<Rarity>(), Rarity::Rare);
  EXPECT_EQ(rarity.ToText(), "Rare");
  EXPECT_TRUE(Value(std::optional<int>()).IsNull());
  EXPECT_TRUE(Value("text").Is<std::string>());
  // A number is not converted on the way out: a float asked for as an int throws.
  EXPECT_THROW(Value(1.f).As<int>(), Error);
}

TEST(DateTime, ReadsAndWritesIso8601) {
  // Fractions come back without padding, and seven digits survive in full.
  for (const char* text : {"0001-01-01T00:00:00Z", "2026-03-01T09:00:00.12Z", "9999-12-31T23:59:59.9999999Z"}) {
    EXPECT_EQ(DateTime::ParseIso(text)->ToIso(), text);
  }
  // An offset is taken off to reach UTC: 10:30 at +01:30 is 09:00.
  EXPECT_EQ(DateTime::ParseIso("2026-03-01T10:30:00+01:30"), DateTime::FromUnixSeconds(1'772'355'600));
  // Nothing is rounded into shape: a day that February lacks, the hour 24 and trailing text are
  // all refused.
  for (const char* text : {"", "2026-02-30", "2026-03-01T24:00:00", "2026-03-01T09:00:00Zx"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  EXPECT_THROW(TimeSpan::FromSeconds(NAN), Error);
}

}  // namespace
}  // namespace kivo
