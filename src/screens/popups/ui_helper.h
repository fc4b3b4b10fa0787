// Small services of the interface that every feature uses: amounts with their icons, flying notices, the reward popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/math.h"

namespace kivo {

struct FunctionData;
struct RewardPopupProperties;

namespace UIHelper {

// The tag that draws the currency's icon inside a text. Both throw for an id that is no currency.
std::string GetCurrencyRichText(const std::string& currencyId);
std::string FormatCurrency(const std::string& currencyId, double amount);

// Offsets are world units. The first two start where the pointer is.
void ShowFlyingTextOnClick(const std::string& str, Vec3 offset = {0, 0, 0}, bool isGoingDown = false);
void ShowCurrencySpentFlyingText(const std::string& str, Vec3 offset = {0, 0, 0});
void ShowCurrencyEarnFlyingText(Vec3 worldPos, const std::string& str, Vec3 offset = {0, 0, 0});

// Shows what these runs of reward scripts gave, summed by id; nothing when they gave nothing. `properties` may be
// empty.
void ShowRewardPopup(const std::vector<FunctionData>& functionData,
                     const std::function<void(RewardPopupProperties&)>& properties, const std::string& title);

// Makes all panels and popups invisible, or visible again. For taking pictures of the board.
void ShowUI(bool val);

}  // namespace UIHelper
}  // namespace kivo
