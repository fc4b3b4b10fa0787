// The records that describe one flying object each: which template, from where, to where, and how far it has come.
// A record is shared between whoever made it and the FlyingObjectModule, and is flown once.
//
// Viewport positions run from 0 to 1 across the screen; canvas positions are interface units from its centre.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/math.h"
#include "core/ref.h"

namespace kivo {

class Object;

namespace FlyingAssets {
inline constexpr const char* kBoardObject = "Prefabs/UI/FlyingObjects/BoardObject";
inline constexpr const char* kPlant = "Prefabs/UI/FlyingObjects/PlantFlyingObject";
inline constexpr const char* kStar = "Prefabs/UI/FlyingObjects/Star";
inline constexpr const char* kThumbUp = "Prefabs/UI/FlyingObjects/ThumbUp";
inline constexpr const char* kText = "Prefabs/UI/FlyingObjects/DefaultFlyingText";
inline constexpr const char* kSinkingText = "Prefabs/UI/FlyingObjects/DefaultFlyingTextReverseMove";
inline constexpr const char* kSpentText = "Prefabs/UI/FlyingObjects/CurrencySpentFlyingText";
inline constexpr const char* kEarnedText = "Prefabs/UI/FlyingObjects/CurrencyEarnFlyingText";
inline constexpr const char* kScoreText = "Prefabs/UI/FlyingObjects/ScoreFlyingText";
}  // namespace FlyingAssets

namespace FlyingLayers {
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kUnderPopups = "UnderPopups";
}  // namespace FlyingLayers

struct FlyingObjectData {
  virtual ~FlyingObjectData() = default;

  void UpdateCanvasPositions(Vec2 canvasSize) {
    StartCanvasPosition = ViewportToCanvasPoint(canvasSize, startViewportPosition);
    EndCanvasPosition = ViewportToCanvasPoint(canvasSize, endViewportPosition);
  }
  static Vec2 ViewportToCanvasPoint(Vec2 canvasSize, Vec2 point) { return point * canvasSize - canvasSize * 0.5f; }
  bool HasTakenOff() const { return instance || isReached; }

  // Set by the caller.
  std::string assetPath;
  std::string layer = FlyingLayers::kDefault;
  Vec2 startViewportPosition{0, 0};
  Vec2 endViewportPosition{0, 0};
  std::string startId;  // a FlyingObjectTarget's id; these two hold over the positions
  std::string targetId;
  std::function<void()> onReached;  // called once, even when the template is missing
  float xPercent = 0;               // the fraction of the flight at which some kinds call onXPercentReached
  std::function<void()> onXPercentReached;

  // Set by the module.
  Vec2 StartCanvasPosition{0, 0};
  Vec2 EndCanvasPosition{0, 0};
  Ref<Object> instance;  // while it flies
  bool isXPercentReached = false;
  bool isReached = false;
  bool isDestroyed = false;
};

using FlyingRecord = std::shared_ptr<FlyingObjectData>;

struct TextFlyingObjectData : FlyingObjectData {
  TextFlyingObjectData() { assetPath = FlyingAssets::kText; }

  std::string text;
};

// One coin of a burst.
struct CurrencyFlyingObjectData : FlyingObjectData {
  std::string currencyId;
  float currencyAmount = 0;  // the share that this coin stands for
  float scale = 1;
};

// A bird, plant or product won as a reward.
struct BoardFlyingObjectData : FlyingObjectData {
  BoardFlyingObjectData() { assetPath = FlyingAssets::kBoardObject; }

  std::string objectId;
};

// A harvested plant or a finished product.
struct PlantFlyingObjectData : FlyingObjectData {
  PlantFlyingObjectData() { assetPath = FlyingAssets::kPlant; }

  std::string objectId;
  int amount = 0;
  int speed = -1;  // canvas units a second; the template's own unless above 0
  bool isDown = false;
};

struct ScoreFlyingObjectData : FlyingObjectData {
  ScoreFlyingObjectData() {
    assetPath = FlyingAssets::kScoreText;
    startId = "AddScore";
    targetId = "CurrentScore";
  }

  int score = 0;
};

struct PieceCollectEventFlyingObjectData : FlyingObjectData {
  int amount = 0;
};

}  // namespace kivo
