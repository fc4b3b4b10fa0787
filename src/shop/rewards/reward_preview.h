// Showing a reward before it is earned.
#pragma once

#include "engine/draw/sprite.h"
#include "frame/script/kivo_script.h"

namespace kivo {

// The one thing that stands for a reward, as a card shows it. Empty for a reward that gives nothing.
struct RewardPreview {
  static RewardPreview Of(const std::string& id, double amount);
  static RewardPreview Of(const FunctionData& run);

  Sprite image;
  std::string amount;
};

// Every draw that the function makes follows from `seed`, so a sandbox run and the real one pick the same bird.
void ExecuteRepeatably(const AbstractKivoScriptFunction& function, FunctionData& data, int seed);

}  // namespace kivo
