// Producers and what they make. A producer is first built, then crafts its queue one product at a time; finished
// products wait in it until they are collected. Producers are shared by all worlds.
#pragma once

#include <string>
#include <string_view>

#include "entities/fwd.h"

namespace kivo::ProductionExtensions {

// Empty for an id that no producer lists.
std::string GetProducerIdFromProduct(const std::string& productId);

// The crafts that its queue may hold: the slots that are bought and that its level has reached.
int UsableSlots(MetaEntity& producer);
bool HasIngredients(const std::string& productId);

// How many of the product all open orders ask for together.
int AmountOrdered(const std::string& productId);

// Makes a saved producer fit today's configuration: unknown products go, noted against `record`, and the slots get
// their present number.
void RepairRestored(MetaEntity& producer, std::string_view record);

void ResetProdData();

}  // namespace kivo::ProductionExtensions
