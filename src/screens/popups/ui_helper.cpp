/*
 * Builds currency texts with icons, launches flying notices, gathers rewards for the reward popup
 * and hides or restores the interface. The notices share one path: a start in world units is
 * turned into a viewport point by the interface's camera and passed to the flying object helper.
 * They therefore depend on the camera module.
 */
#include "screens/popups/ui_helper.h"

#include "core/singleton.h"
#include "engine/draw/canvas_group.h"
#include "engine/input/input.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "services/game/number_extensions.h"
#include "shop/rewards/reward_helper.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/framework/ui_camera_module.h"
#include "ui/framework/ui_control_module.h"

namespace kivo::UIHelper {
namespace {

Camera& InterfaceCamera() { return UIManager::GetModule<UICameraModule>()->Camera(); }
Vec2 PointerInWorld() { return InterfaceCamera().ScreenToWorldPoint(Singleton<Input>().PointerPosition()); }

void Fly(const char* assetPath, const std::string& str, Vec2 worldPoint) {
  FlyingObjectHelper::CreateFlyingText(InterfaceCamera().WorldToViewportPoint(worldPoint), str, assetPath);
}

}  // namespace

std::string GetCurrencyRichText(const std::string& currencyId) {
  return fmt::format(R"(<sprite name="{}">)", ConfigManager::GetConfig(currencyId)->currencyConfig().textSprite);
}

std::string FormatCurrency(const std::string& currencyId, double amount) {
  return GetCurrencyRichText(currencyId) + ' ' + NumberExtensions::FormatString(amount);
}

void ShowFlyingTextOnClick(const std::string& str, Vec3 offset, bool isGoingDown) {
  Fly(isGoingDown ? FlyingAssets::kSinkingText : FlyingAssets::kText, str, PointerInWorld() + Vec2(offset));
}

void ShowCurrencySpentFlyingText(const std::string& str, Vec3 offset) {
  // Money is also spent where there is no interface to show it on.
  if (UIManager::FindModule<UICameraModule>()) Fly(FlyingAssets::kSpentText, str, PointerInWorld() + Vec2(offset));
}

// Starts at the given point, wherever the pointer is. Fly takes a Vec2, so the depth of the sum is
// dropped.
void ShowCurrencyEarnFlyingText(Vec3 worldPos, const std::string& str, Vec3 offset) {
  Fly(FlyingAssets::kEarnedText, str, worldPos + offset);
}

void ShowRewardPopup(const std::vector<FunctionData>& functionData,
                     const std::function<void(RewardPopupProperties&)>& properties, const std::string& title) {
  // All runs fill the same two maps, so an id that several of them grant ends up as one entry.
  RewardDataMap currencies, birds;
  for (const FunctionData& data : functionData) RewardHelper::FillRewardDataDictionaries(data, currencies, birds);
  RewardHelper::ShowRewardPopupAndCreateFlyingObjects(currencies, birds, title, "", properties);
}

// Hiding sets the alpha of a CanvasGroup on each layer to 0, and showing removes that group again.
// GetOrAdd makes repeated calls harmless: a second hide reuses the group, and a show without a
// hide adds one and removes it at once.
void ShowUI(bool val) {
  const UIControlModule& control = *UIManager::GetModule<UIControlModule>();
  for (Object* layer : {&control.PopupLayer().Owner(), &control.PanelLayer().Owner()}) {
    CanvasGroup& group = layer->GetOrAdd<CanvasGroup>();
    if (val)
      layer->Remove(group);
    else
      group.SetAlpha(0);
  }
}

}  // namespace kivo::UIHelper
