// Birds come in three forms, all named by one id: the configuration, the player's record (a meta entity, shared by all
// worlds), and, while the record is equipped, the bird on the board (a game entity).
#pragma once

#include <string>
#include <vector>

#include "core/math.h"
#include "entities/fwd.h"

namespace kivo::BirdExtensions {

// ---- On the board

// Awake or asleep as the record says. The board must be loaded.
void CreateBird(const std::string& configId);
void RemoveBirdFromBoard(const std::string& id);
GameEntityRef GetBirdGameEntity(const std::string& id);

// Copy the runs done and the sleep from the board into the records, where saves and other worlds find them.
void SetBirdStat(GameEntity& bird);
void SetBirdStats();

float GetBirdSpeed(const GameEntity& bird);
Vec3 GetBirdSleepPosition();  // where the bird house is now

// ---- The record

int GetBirdUnlockLevel();
int GetStamina(const std::string& birdId);  // the runs between two sleeps, at its present level

// Both are false for an id that is no bird.
bool IsBirdMaxOut(const std::string& birdId);
bool CanUpgradeBird(const std::string& birdId);

// The first piece of a locked bird goes to discovering it.
void AddBirdPiece(const std::string& birdId, int amount);

// Asks for the lowest free slot, unless the bird is locked or has one.
void RequestEquip(MetaEntity& record);

// ---- Weighted draws. They prefer birds that can still grow, and give an empty id when there is none to draw.

std::string GetRandomBird();
std::string GetRandomBirdWithRarity(const std::string& rarity);  // falls back to anything below Legendary
std::string GetRandomBirdWithRarityFilter(const std::vector<std::string>& rarities, bool canGiveMaxedBird);

}  // namespace kivo::BirdExtensions
