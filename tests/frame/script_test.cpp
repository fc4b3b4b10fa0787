/*
 * Runs short script texts through KivoScript and checks which calls are found, what they give and
 * how faults are worded. The fixture registers the functions by name before each test, as parsing
 * looks them up there. Two small functions make effects visible: one adds to the currencies of the
 * FunctionData it is run with, the other returns a constant. A last test covers the store of named
 * values in FunctionData.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "core/log.h"
#include "engine/object/engine.h"
#include "frame/script/general_functions.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reports `amount` under `currency`, as the reward functions do.
struct Give final : AbstractKivoScriptFunction {
  static void Describe(Class<Give>& c) {
    c.Field("currency", &Give::currency);
    c.Field("amount", &Give::amount);
  }
  Value Execute(FunctionData* data) const override {
    // The right side of += is evaluated first, so a Give nested in `amount` has added its own
    // currency before this one is entered. The result is the new total, which is what an outer
    // call reads.
    return data->Currencies()[currency.GetValue(data)] += amount.GetValue(data);
  }

  KivoScriptProperty<std::string> currency;
  KivoScriptProperty<double> amount;
};

struct Seven final : AbstractKivoScriptFunction {
  Value Execute(FunctionData*) const override { return 7.0; }
};

class ScriptTest : public testing::Test {
 protected:
  ScriptTest() {
    KivoScript::AddFunction<PrintKivoScriptFunction>("Print");
    KivoScript::AddFunction<RandomNumberKivoScriptFunction>("RandomNumber");
    KivoScript::AddFunction<WeightedRandomKivoScriptFunction>("WeightedRandom");
    KivoScript::AddFunction<Give>("Give");
    KivoScript::AddFunction<Seven>("Seven");
    KivoScript::AddFunction<Seven>("Give");  // loses to the first
  }

  // Runs the outermost calls in order on one FunctionData, so amounts of the same currency add up:
  // 5 and 2 of "b" give 7. Nested calls run when their outer call reads its arguments.
  static OrderedMap<std::string, double> Given(std::string_view script) {
    FunctionData data;
    for (const ScriptFunction& function : KivoScript::ParseFunctions(script)) function->Execute(&data);
    return data.Currencies();
  }

  Engine engine_;
};

TEST_F(ScriptTest, FindsCallsAndReadsTheirArguments) {
  // A space before the bracket makes "#Give (x)" plain text. Brackets count even within quotes:
  // the lone "(" leaves its call unclosed, so it is skipped and only the call after it runs. An
  // element of weight 0 is not drawn, which makes "b" certain.
  const std::pair<const char*, OrderedMap<std::string, double>> cases[] = {
      {"no calls # here #Give (x)", {}},
      {"#Give(currency: \"b\", amount: 5)\nand #Give(amount:1e1,currency:\"a\"), #Give(currency:\"b\",amount:2)",
       {{"b", 7}, {"a", 10}}},
      {R"x(#Give("currency": "a: (b) \"c\", d:", AMOUNT : 1.5, unknown: [1]))x", {{R"(a: (b) "c", d:)", 1.5}}},
      {R"x(#Give(currency: "(", amount: 1) #Give(currency: 12, amount: 2))x", {{"12", 2}}},
      {R"(#Give(currency: #WeightedRandom(elements: {a: 0, "b": 1}), amount: #Seven()))", {{"b", 7}}},
      {R"(#Give(currency: "x", amount: #Give(currency: "y", amount: #Seven())))", {{"y", 7}, {"x", 7}}},
  };
  for (const auto& [script, expected] : cases) EXPECT_EQ(Given(script), expected) << script;
}

TEST_F(ScriptTest, FaultsNameTheirCause) {
  // Some faults show only when a call runs, so each text is both parsed and executed. The last one
  // fails because RandomNumber yields a float where `amount` wants a double.
  const std::pair<const char*, const char*> cases[] = {
      {"#Nope()", "no script function named 'Nope'"},
      {"#Give(amount: #Nope())", "no script function named 'Nope'"},
      {"#Give(amount: )", "#Give(amount: ): parse error"},
      {R"(#Give(amount: "many"))", "amount"},
      {"#Give(amount: 1)", "lacks one of its arguments"},
      {"#WeightedRandom()", "elements"},
      {R"(#Give(currency: "a", amount: #RandomNumber(min: 1, max: 2)))", "double"},
  };
  for (const auto& [script, message] : cases) {
    EXPECT_THAT([text = script] { Given(text); }, ThrowsMessage<Error>(HasSubstr(message))) << script;
  }
  EXPECT_THROW(KivoScript::ParseFunction(""), Error);
}

// As deep as JSON may nest, and no deeper; a text of any length costs one pass.
TEST_F(ScriptTest, NestingIsBoundedAndParsingIsLinear) {
  // nested(2) is `#Print(text: #Print(text: "x"))`.
  const auto nested = [](size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "#Print(text: ";
    return text + "\"x\"" + std::string(depth, ')');
  };
  EXPECT_TRUE(KivoScript::ParseFunction(nested(Json::kMaxDepth)));
  EXPECT_THAT([&] { KivoScript::ParseFunctions(nested(Json::kMaxDepth + 1)); },
              ThrowsMessage<Error>(HasSubstr("#Print(text: \"x\"): calls nest more than 200 deep")));
  EXPECT_THAT([&] { KivoScript::ParseFunctions(nested(100'000)); },
              ThrowsMessage<Error>(HasSubstr("...: calls nest more than 200 deep")));

  // None of these 200,000 calls closes, as the two brackets at the end belong to the last Seven
  // and to Give. They are skipped and do not count as nesting, so Give still runs.
  std::string unclosed;
  for (int i = 0; i < 200'000; ++i) unclosed += "#Seven(\t \t";
  unclosed += "#Give(currency: \"a\"," + std::string(200'000, ' ') + "amount: #Seven())";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Given(unclosed), (OrderedMap<std::string, double>{{"a", 7}}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));  // a search per call took minutes
}

TEST_F(ScriptTest, OnlyTheCheckRefusesACallThatNeverCloses) {
  // Each text has one call that closes and one that does not. Parsing drops the latter without a
  // word, so one currency remains, while the check throws and quotes it.
  const std::pair<const char*, const char*> cases[] = {
      {"#Give(currency: \"gold\", amount: 1000 #Give(currency: \"b\", amount: 2)", "#Give(currency: \"gold\""},
      {"#Give(currency: \"(\", amount: 1) #Give(currency: \"b\", amount: 2)", "#Give(currency: \"(\""},
      {"#Give(currency: \"a\", amount: 1) #Seven(", "#Seven("},
  };
  for (const auto& [script, shown] : cases) {
    EXPECT_EQ(Given(script).size(), 1u) << script;
    EXPECT_THAT([text = script] { KivoScript::CheckCallsClose(text); },
                ThrowsMessage<Error>(HasSubstr(fmt::format("The script call '{}", shown))));
  }
  // Stray brackets outside a call are no fault, and the check does not look names up: "#x()"
  // passes.
  for (const char* script : {"", "no calls # here #Give (x", "#Seven() (", "#Seven())", "#Give(currency: \"#x()\")"}) {
    EXPECT_NO_THROW(KivoScript::CheckCallsClose(script)) << script;
  }
}

TEST_F(ScriptTest, NestedCallsRunAtEveryReadUnlessSeeded) {
  const ScriptFunction draw = KivoScript::ParseFunction("#RandomNumber(min: #RandomNumber(min: 1, max: 2), max: 3)");
  const auto distinct = [&](FunctionData* data) {
    std::set<float> seen;
    for (int i = 0; i < 20; ++i) seen.insert(draw->Execute(data).As<float>());
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), 3);
    return seen.size();
  };
  // With a seed, all 20 runs on the same data draw one number. Without data, both the inner
  // minimum and the outer number are drawn anew at each run.
  FunctionData seeded{.seed = 5};
  EXPECT_EQ(distinct(&seeded), 1u);
  EXPECT_GT(distinct(nullptr), 10u);
  EXPECT_EQ(draw->GetAllPossibleResults().size(), 3u);
}

TEST_F(ScriptTest, PrintLogsInnerTextsFirst) {
  std::vector<std::string> lines;
  Singleton<LogStream>().echo = false;
  const Connection log = Singleton<LogStream>().received.Connect([&](const LogMessage& m) { lines.push_back(m.text); });
  // The outer Print logs only after reading its text, which runs the inner one; hence two equal
  // lines.
  const Value result = KivoScript::ParseFunction(R"(#Print(text: #Print(text: "hi")))")->Execute(nullptr);
  EXPECT_THAT(lines, ElementsAre("hi", "hi"));
  EXPECT_EQ(result.ToText(), "[Function] PrintKivoScriptFunction");
}

TEST(FunctionData, ReturnDataKeepsItsAddressAndItsType) {
  FunctionData data;
  auto& birds = data.Birds();
  // Adding many entries must not move earlier ones, since callers hold references into the store.
  for (int i = 0; i < 100; ++i) data.GetReturnData<int>(std::to_string(i));
  EXPECT_EQ(&birds, &data.Birds());
  EXPECT_THROW(data.GetReturnData<int>("birds"), Error);
  EXPECT_EQ(data.FindReturnData<int>("absent"), nullptr);
}

}  // namespace
}  // namespace kivo
