// Producers and what they make.
#pragma once

#include <string>

namespace kivo::ProductionExtensions {

// Empty for an id that no producer lists.
std::string GetProducerIdFromProduct(const std::string& productId);

}  // namespace kivo::ProductionExtensions
