// The farm of buildings that stars raise.
#pragma once

namespace kivo::FarmExtensions {

// The player level that is reached by the first level-up that pays stars; 1 outside the default world.
int GetStarUnlockLevel();

}  // namespace kivo::FarmExtensions
