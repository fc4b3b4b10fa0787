/*
 * Opens chests and hands their contents to the player. For each box it picks a due epic bird, a
 * promised bird or the box's ordinary weighted draws, in that order, then runs the resulting
 * reward functions against one FunctionData whose totals feed the popup and the bird checks. The
 * epic counter and the queue of promised birds live in the player's stats, so drawing changes
 * them, and a sandbox run does not draw at all.
 */
#include "board/birds/add_bird_function.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/util/dbg.h"
#include "frame/util/random_utils.h"
#include "screens/tutorial/tutorial_events.h"
#include "shop/rewards/reward_functions.h"
#include "shop/rewards/reward_helper.h"

namespace kivo {
namespace {

constexpr std::string_view kPremiumBox = "shop_box_2";

ScriptFunction OnePieceOf(std::string birdOrRarity) {
  const auto function = std::make_shared<AddBirdKivoScriptFuntion>();
  function->bird = std::move(birdOrRarity);
  function->amount = 1;
  return function;
}

bool IsEpicDue() {
  int& opened = MetaCtx().stats().data.goldenKeyPurchaseWithoutEpicBird;
  // Counts this box first: with a limit of 10, nine calls return false, and the tenth returns true
  // and starts again from 0.
  if (++opened < ConfigCtx().birdsConfig().guarenteedEpicBirdChestCount) return false;
  opened = 0;
  return true;
}

ScriptFunction Draw(const BoxItemData& item) {
  OrderedMap<ScriptFunction, int> weights;
  for (int i = 0; const ScriptFunction& reward : item.rewardFunctions)
    weights[reward] = At(item.rewardWeights, i++, "A box item's weights");
  return RandomUtils::GetWeightedRandom(weights);
}

// A box that is due to hold a particular bird holds nothing else.
ScriptFunctions Contents(ConfigEntity& box, const std::string& paidWith) {
  // The epic check comes first and ends the choice, so a promised bird stays queued for a later
  // box. Boxes other than the premium one leave the counter alone.
  if (box.uniqueId().id == kPremiumBox && IsEpicDue()) return {OnePieceOf("Epic")};
  if (std::string promised = RewardHelper::GetBirdRewardFromQueue(paidWith); !promised.empty())
    return {OnePieceOf(std::move(promised))};
  ScriptFunctions rewards;
  for (const BoxItemData& item : box.boxConfig().items) {
    // An item can draw a null function, which adds nothing.
    if (ScriptFunction drawn = Draw(item)) rewards.push_back(std::move(drawn));
  }
  return rewards;
}

void Open(ConfigEntity& box, const FunctionData& purchase, FunctionData& contents) {
  const std::string paidWith = purchase.GetArg<std::string>("currency_id").value_or("");
  const int count = purchase.GetArg<int>("purchase_amount").value_or(1);
  Dbg::Log(fmt::format("BoxId:{0} PurchaseAmount:{1} CurrencyId:{2}", box.uniqueId().id, count, paidWith));
  ScriptFunctions rewards;
  for (int i = 0; i < count; ++i) std::ranges::copy(Contents(box, paidWith), std::back_inserter(rewards));
  for (const ScriptFunction& reward : rewards) reward->Execute(&contents);
  TutorialEvents::ChestOpen.SendEvent();

  // Queued before the bird checks, so that the reward popup comes ahead of the birds' own popups.
  RewardHelper::ShowRewardPopupWithActionAndCreateFlyingObjects(contents.Currencies(), contents.Birds(),
                                                                box.info().name, "", box.uniqueId().id, "shop");
  RewardHelper::CheckBirdsAfterReward(contents.Birds());
}

}  // namespace

void AddBoxKivoScriptFuntion::Describe(Class<AddBoxKivoScriptFuntion>& c) {
  c.Field("box", &AddBoxKivoScriptFuntion::box);
}

Value AddBoxKivoScriptFuntion::Execute(FunctionData* data) const {
  if (!data) throw Error("AddBox needs the data of a run");
  const std::string id = box.GetValue(data);
  ConfigEntity& config = *ConfigManager::GetConfig(id);
  // The contents get a run of their own, which keeps the caller from presenting them a second
  // time.
  FunctionData contents{.isSandbox = data->isSandbox, .source = id};
  if (!data->isSandbox) Open(config, *data, contents);
  ++data->Boxes()[id];
  return Value::Pair{"data", contents};
}

}  // namespace kivo
