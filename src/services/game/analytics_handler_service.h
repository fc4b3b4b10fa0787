// Turns what happens in the game into analytics events: GameServices::AnalyticsHandler().
// This is the one list of the game's events; the facade adds the payload fields to each.
#pragma once

#include <string>

#include "core/signal.h"
#include "frame/services/service.h"

namespace kivo {

class IAnalyticsService;
struct FunctionData;

class AnalyticsHandlerService final : public AbstractService {
 public:
  explicit AnalyticsHandlerService(IAnalyticsService& analytics);

  void OnDestroy() override;

  // Registers the fields that every later event carries. The player's data must be loaded.
  void SetPayloads();

  void SendUIClickEvent(const std::string& type);
  void SendFTUEEvent(const std::string& screen);  // only in the player's first session
  void SendIAPFunnelEvent(const std::string& step);

  void SendEconEarnEvent(const std::string& currency, const std::string& type, int amount, const std::string& itemId);
  void SendEconSpendEvent(const std::string& currency, const std::string& type, int amount, const std::string& itemId);

  void SendLevelUp();                      // once the new level is current
  void SendLevelCompleteEvent(int level);  // only for the levels that attribution follows
  void SendOrderComplete(const std::string& type, const std::string& productType);
  void SendPlotCompleteEvent(int level);
  void SendFarmCompleteEvent(const std::string& farmId, const std::string& setId, const std::string& buildingId);
  void SendTaskCompletedEvent(const std::string& chapterId, const std::string& taskId);

  void SendUpgradePlantEvent(const std::string& id, int level);
  void SendBirdChangeEvent(const std::string& birdId, int birdLevel, const std::string& type);
  void SendBoosterEvent(const std::string& boosterType, const std::string& boosterState);
  void SendProductionEvent(const std::string& producerId, int producerLevel, const std::string& type,
                           const std::string& productId);
  void SendBoxOpenEvent(const std::string& boxId, const std::string& type, const FunctionData& result);

  void SendButterflyEvent(const std::string& type);  // nothing without a butterfly event
  void SendEventFunnelEvent(const std::string& eventId, const std::string& eventStep, double durationSeconds);
  void SendEventRewardEvent(const std::string& eventId, int lastLevel, bool nextRewardPurchase,
                            const std::string& rewards);

  // The currencies and birds that a run of reward scripts gave, as a JSON object.
  static std::string GetRewardJson(const FunctionData& data);

  // The ids of the equipped birds, as a JSON array.
  static std::string GetBirdsPayload();

 private:
  IAnalyticsService& analytics_;
  Connection popupOpened_;
};

}  // namespace kivo
